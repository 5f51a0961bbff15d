// A place on the board, and the four ways out of it.
#pragma once

#include <array>
#include <compare>

namespace jolo::twobytwo {

enum class Direction { West, East, North, South };

inline constexpr std::array DIRECTIONS{Direction::West, Direction::East, Direction::North, Direction::South};

struct Cell {
  int i = 1;  // the column, from 1 at the left
  int j = 1;  // the row, from 1 at the top

  constexpr auto operator<=>(const Cell&) const = default;

  // May lie off the board.
  constexpr Cell neighbour(Direction direction) const {
    return {i + (direction == Direction::East) - (direction == Direction::West),
            j + (direction == Direction::South) - (direction == Direction::North)};
  }
};

}  // namespace jolo::twobytwo
