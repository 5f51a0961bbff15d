/*
 * Turns the time and mistakes of a finished turn into points, which grow with speed and the number
 * of targets.
 */
#include "animals/whack/scoring.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace jolo::whack {
namespace {

constexpr Millis SCORING_TIME = 3500;
constexpr Millis STEP = 100;
constexpr int POINTS_PER_STEP = 10;
constexpr int FEWEST_POINTS = 20;
constexpr std::array<Millis, 4> BONUS_LIMITS{750, 800, 850, 1000};  // by the number of targets

}  // namespace

TurnScore scoreTurn(Millis elapsed, int targets, int mistakes) {
  // `targets` must be 1 to 4, as the table has four limits.
  const bool doubled = mistakes == 0 && elapsed < BONUS_LIMITS.at(static_cast<size_t>(targets - 1));
  // Two targets in 700 ms give 28 steps and 560 points, or 1120 without a mistake. After 3500 ms
  // nothing is left, and the minimum applies.
  const int points = static_cast<int>(std::ceil((SCORING_TIME - elapsed) / STEP)) * POINTS_PER_STEP * targets;
  return {std::max(doubled ? 2 * points : points, FEWEST_POINTS), doubled};
}

}  // namespace jolo::whack
