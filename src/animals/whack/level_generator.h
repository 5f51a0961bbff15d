// Deals a game of touch-the-animal: five levels of turns, each saying which animal shows in which hole.
#pragma once

#include <vector>

#include "config/vocab.h"
#include "engine/time/millis.h"

namespace jolo {
class Random;
}

namespace jolo::whack {

inline constexpr int LEVEL_COUNT = 5;

struct Turn {
  struct Placement {
    const VocabEntry* item;
    size_t hole;
  };

  Millis time;  // for which the animals show
  const VocabEntry* targetItem;
  int targetCount;
  std::vector<Placement> holes;
};

struct Level {
  int index;                // from 1
  std::vector<int> layout;  // holes in each row, from the front
  std::vector<Turn> turns;
};

// The levels point into `animals`.
std::vector<Level> buildLevels(Random& random, const Topic& animals);

}  // namespace jolo::whack
