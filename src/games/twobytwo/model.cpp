/*
 * Holds the board as squares with an optional word and an optional action. Clearing, sinking,
 * swapping and filling change the words at once, and the actions stay behind to tell the display
 * what happened. The caller has to clear them once shown, because the search for groups reads a
 * leftover action as a visited cell.
 */
#include "games/twobytwo/model.h"

#include <algorithm>
#include <utility>

namespace jolo::twobytwo {

using enum CellAction::Kind;

void Model::reset(int width, int height, std::vector<std::string> words) {
  dealer_ = Dealer(std::move(words));
  width_ = width;
  height_ = height;
  squares_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {});
  groups_.clear();
}

std::vector<Cell> Model::cells() const {
  std::vector<Cell> all;
  for (int i = 1; i <= width_; ++i) {
    for (int j = 1; j <= height_; ++j) all.push_back({i, j});
  }
  return all;
}

void Model::swap(Cell first, Cell second) {
  // The action lies on the cell that a tile leaves and names its goal. It is set before the
  // exchange, while value() still tells whether there is a tile to move.
  if (value(first)) at(first).action = {Swap, second};
  if (value(second)) at(second).action = {Swap, first};
  std::swap(at(first).word, at(second).word);
}

void Model::tick() {
  scan();
  for (int column = 1; column <= width_; ++column) sink(column);
}

void Model::scan() {
  groups_.clear();
  for (const Cell cell : cells()) {
    if (!value(cell)) continue;
    TileGroup group{.word = *value(cell)};
    gather(cell, group);
    // gather() has marked the lone tile too, and with the mark left on, the next scan would pass
    // it over.
    if (group.squares.size() == 1) clearAction(cell);
    if (group.squares.size() <= 1) continue;
    for (const Cell square : group.squares) at(square).word.reset();
    groups_.push_back(std::move(group));
  }
}

// A flood fill, in which the action doubles as the mark of a visited cell.
void Model::gather(Cell cell, TileGroup& group) {
  if (!isOnBoard(cell) || getAction(cell) || value(cell) != group.word) return;
  // Marked before the recursion, or two equal neighbours would call each other without end.
  at(cell).action = {.kind = Remove};
  group.squares.push_back(cell);
  for (const Direction direction : DIRECTIONS) gather(cell.neighbour(direction), group);
}

void Model::sink(int column) {
  Cell landing{column, height_};
  // Goes bottom up, with landing at the lowest free row. With words in rows 1 and 3 of four, 3
  // goes to 4 and then 1 to 3.
  for (Cell cell = landing; cell.j >= 1; --cell.j) {
    if (!value(cell)) continue;
    if (cell != landing) {
      at(landing).word = std::exchange(at(cell).word, std::nullopt);
      at(cell).action = {Move, landing};
    }
    --landing.j;
  }
}

void Model::spawn(Random& random) {
  int placed = 0;
  for (const Cell cell : cells()) {
    if (value(cell)) continue;
    // A cell has at most four neighbours and the dealer keeps at least five words in play, so if
    // the words differ, drawing again can find one that fits.
    std::string word = dealer_.draw(random);
    while (hasNeighbour(cell, word)) word = dealer_.draw(random);
    at(cell) = {std::move(word), CellAction{.kind = Spawn}};
    ++placed;
  }
  dealer_.countDealt(placed);
}

LegalMoves Model::getLegalMoves() const {
  LegalMoves moves;
  for (const Cell cell : cells()) {
    std::vector<Direction>& open = moves.directions[cell];
    for (const Direction direction : DIRECTIONS) {
      const Cell other = cell.neighbour(direction);
      if (isOnBoard(other) && makesGroup(cell, other)) open.push_back(direction);
    }
    // A swap is counted from both of its cells, so a single possible swap gives 2.
    moves.count += static_cast<int>(open.size());
  }
  return moves;
}

// The board has no group yet, so a new one must hold one of the two tiles, at its new place.
bool Model::makesGroup(Cell first, Cell second) const {
  // The old cell is left out because the tile still stands there during the test; otherwise it
  // would pass for its own mate, and a swap that forms no group would seem legal.
  const auto findsMate = [this](Cell from, Cell to) { return value(from) && hasNeighbour(to, *value(from), from); };
  return findsMate(first, second) || findsMate(second, first);
}

bool Model::hasNeighbour(Cell cell, const std::string& word, std::optional<Cell> except) const {
  return std::ranges::any_of(DIRECTIONS, [&](Direction direction) {
    const Cell other = cell.neighbour(direction);
    return other != except && isOnBoard(other) && value(other) == word;
  });
}

}  // namespace jolo::twobytwo
