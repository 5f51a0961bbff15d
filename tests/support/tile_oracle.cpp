/*
 * Works out groups, legal swaps and falls on a board of 16 words, where a place is its column
 * times 4 plus its row. Every rule about sides rests on areNeighbours. The functions keep no state
 * and return new values, so a cascade is played by calling findGroups and clearedAndFallen in turn
 * until no group is left.
 */
#include "support/tile_oracle.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace jolo::tile_oracle {
namespace {

// Looks only at the place below and the one in the next column, which meets each pair once. It
// expects a full board, as two gaps side by side would compare equal.
bool hasPair(const Board& board) {
  for (size_t a = 0; a < board.size(); ++a) {
    for (const size_t b : {a + 1, a + SIDE}) {
      if (b < board.size() && areNeighbours(a, b) && board[a] == board[b]) return true;
    }
  }
  return false;
}

}  // namespace

bool areNeighbours(size_t a, size_t b) {
  const auto [low, high] = std::minmax(a, b);
  // Places 3 and 4 differ by 1 but are the bottom of one column and the top of the next, which 4 %
  // 4 == 0 rules out.
  return high - low == SIDE || (high - low == 1 && high % SIDE != 0);
}

// Equal neighbours take each other's lower label until none changes.
std::vector<Places> findGroups(const Board& board) {
  std::array<size_t, SIDE * SIDE> label{};
  std::iota(label.begin(), label.end(), 0);
  // One pass may not be enough: with one word on 2, 4, 5 and 6, place 5 gets label 4 and then 2
  // from place 6, and place 4 follows only in the second pass.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t a = 0; a < board.size(); ++a) {
      for (const size_t b : {a + 1, a + SIDE}) {
        if (b >= board.size() || !areNeighbours(a, b) || label[a] == label[b]) continue;
        if (board[a].empty() || board[a] != board[b]) continue;
        label[a] = label[b] = std::min(label[a], label[b]);
        changed = true;
      }
    }
  }
  std::vector<Places> groups(board.size());
  // A group's label is its lowest place, which puts the groups in order of their first place.
  for (size_t place = 0; place < board.size(); ++place) groups[label[place]].push_back(place);
  std::erase_if(groups, [](const Places& group) { return group.size() < 2; });
  return groups;
}

std::vector<Swap> legalSwaps(const Board& board) {
  std::vector<Swap> swaps;
  for (size_t from = 0; from < board.size(); ++from) {
    for (size_t to = 0; to < board.size(); ++to) {
      // Expects a board without groups, since one that is already there would make every swap of
      // neighbours count.
      if (areNeighbours(from, to) && hasPair(swapped(board, {from, to}))) swaps.push_back({from, to});
    }
  }
  return swaps;
}

Board swapped(Board board, Swap swap) {
  std::swap(board[swap.from], board[swap.to]);
  return board;
}

Board clearedAndFallen(Board board) {
  // All groups are found before any is cleared; those that the fall creates are left for the next
  // call.
  for (const Places& group : findGroups(board)) {
    for (const size_t place : group) board[place].clear();
  }
  for (auto column = board.begin(); column != board.end(); column += SIDE) {
    // The words fall in their order, and the empty places rise above them.
    std::vector<std::string> words;
    std::ranges::copy_if(column, column + SIDE, std::back_inserter(words),
                         [](const auto& word) { return !word.empty(); });
    std::fill(column, column + SIDE, std::string());
    // A column of "", "cat", "", "dog" becomes "", "", "cat", "dog".
    std::ranges::move(words, column + SIDE - static_cast<std::ptrdiff_t>(words.size()));
  }
  return board;
}

}  // namespace jolo::tile_oracle
