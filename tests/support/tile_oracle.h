// The rules of the tile game worked out the slow way, sharing no code with the game, to check it against.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace jolo::tile_oracle {

inline constexpr size_t SIDE = 4;

// Column by column, each from the top. A gap is an empty word.
using Board = std::array<std::string, SIDE * SIDE>;
using Places = std::vector<size_t>;

struct Swap {
  size_t from;
  size_t to;

  auto operator<=>(const Swap&) const = default;
};

bool areNeighbours(size_t a, size_t b);
// Ordered by their first place.
std::vector<Places> findGroups(const Board& board);
// Every swap that makes a group, once from each end.
std::vector<Swap> legalSwaps(const Board& board);
Board swapped(Board board, Swap swap);
Board clearedAndFallen(Board board);

}  // namespace jolo::tile_oracle
