// The rule book of the tile game: a board of words on which equal neighbours clear, tiles fall and gaps refill.
// It leaves an action on every cell that it changes, for the view to show and then clear.
#pragma once

#include <map>

#include "games/twobytwo/cell.h"
#include "games/twobytwo/dealer.h"

namespace jolo::twobytwo {

// What happened to the tile that stood in a cell.
struct CellAction {
  enum class Kind { Spawn, Remove, Move, Swap };

  Kind kind;
  Cell destination;  // of a move or a swap

  bool operator==(const CellAction&) const = default;
};

// Two or more equal tiles that touch.
struct TileGroup {
  std::string word;
  std::vector<Cell> squares;
};

struct LegalMoves {
  int count = 0;  // every swap counts twice, once from each of its cells
  std::map<Cell, std::vector<Direction>> directions;
};

class Model {
 public:
  // Leaves the board empty. Throws std::invalid_argument for fewer than ten words.
  void reset(int width, int height, std::vector<std::string> words);

  int width() const { return width_; }
  int height() const { return height_; }
  // Column by column, each from the top.
  std::vector<Cell> cells() const;
  const std::optional<std::string>& value(Cell cell) const { return at(cell).word; }

  void swap(Cell first, Cell second);
  // Clears the groups, then lets the rest fall. What the fall brings together is for the next tick to find.
  void tick();
  const std::vector<TileGroup>& groups() const { return groups_; }  // of the last tick
  // Fills every gap with a word that differs from its neighbours.
  void spawn(Random& random);

  // A cell that still has an action takes part in no group.
  std::optional<CellAction> getAction(Cell cell) const { return at(cell).action; }
  void clearAction(Cell cell) { at(cell).action.reset(); }

  // For a full board without groups.
  LegalMoves getLegalMoves() const;
  std::optional<int> getMultiplierByWord(std::string_view word) const { return dealer_.multiplier(word); }

 private:
  struct Square {
    std::optional<std::string> word;
    std::optional<CellAction> action;
  };

  bool isOnBoard(Cell cell) const { return cell.i >= 1 && cell.i <= width_ && cell.j >= 1 && cell.j <= height_; }
  size_t indexOf(Cell cell) const { return static_cast<size_t>((cell.i - 1) * height_ + cell.j - 1); }
  Square& at(Cell cell) { return squares_.at(indexOf(cell)); }
  const Square& at(Cell cell) const { return squares_.at(indexOf(cell)); }

  void scan();
  void gather(Cell cell, TileGroup& group);
  void sink(int column);
  bool hasNeighbour(Cell cell, const std::string& word, std::optional<Cell> except = {}) const;
  bool makesGroup(Cell first, Cell second) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Square> squares_;
  std::vector<TileGroup> groups_;
  Dealer dealer_;
};

}  // namespace jolo::twobytwo
