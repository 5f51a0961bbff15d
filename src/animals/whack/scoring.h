// What a turn of touch-the-animal is worth.
#pragma once

#include "engine/time/millis.h"

namespace jolo::whack {

struct TurnScore {
  int points;
  bool doubled;  // for being fast and faultless
};

// `elapsed` runs from when the animals began to rise to the touch on the last target.
TurnScore scoreTurn(Millis elapsed, int targets, int mistakes);

// Each wrong touch of a turn costs more than the one before.
constexpr int penalty(int mistakes) {
  return -100 * mistakes;
}

}  // namespace jolo::whack
