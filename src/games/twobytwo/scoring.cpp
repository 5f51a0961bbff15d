/*
 * Prices a cleared group: a table by size gives the base, which the multiplier and earlier groups
 * raise.
 */
#include "games/twobytwo/scoring.h"

#include <algorithm>

namespace jolo::twobytwo {
namespace {

constexpr std::array<Reward, LARGEST_GROUP> BY_SIZE{{{0, 0}, {50, 0}, {200, 10}, {500, 20}, {1500, 50}}};

}  // namespace

int countedSize(size_t tiles) {
  return std::min(static_cast<int>(tiles), LARGEST_GROUP);
}

// Size 3, multiplier 2, one earlier: 200 * 2 * 2 = 800 points, 10 * 2 = 20 seconds.
Reward rewardFor(int size, int multiplier, const ComboCounts& counts) {
  const Reward base = BY_SIZE.at(static_cast<size_t>(size - 1));
  const int earlier = counts.of(size);
  return {.points = base.points * multiplier * (1 << earlier), .seconds = base.seconds * (earlier + 1)};
}

}  // namespace jolo::twobytwo
