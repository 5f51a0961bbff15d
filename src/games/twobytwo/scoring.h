// What a cleared group is worth. Each further group of the same size in one chain is worth more.
#pragma once

#include <array>
#include <cstddef>

namespace jolo::twobytwo {

inline constexpr int LARGEST_GROUP = 5;

// A lucky fall can make a group larger than the tables go. It counts as the largest.
int countedSize(size_t tiles);

// The groups scored since the board was last still, by their size.
class ComboCounts {
 public:
  int of(int size) const { return counts_.at(static_cast<size_t>(size - 1)); }
  void add(int size) { ++counts_.at(static_cast<size_t>(size - 1)); }

 private:
  std::array<int, LARGEST_GROUP> counts_{};
};

struct Reward {
  int points;
  int seconds;

  bool operator==(const Reward&) const = default;
};

// `counts` does not hold this group yet.
Reward rewardFor(int size, int multiplier, const ComboCounts& counts);

}  // namespace jolo::twobytwo
