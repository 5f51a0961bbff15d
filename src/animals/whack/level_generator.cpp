/*
 * Deals the turns of each level from a fixed table of plans. The animals are shuffled once for the
 * whole game, and a level plays with the first few of them, so the next level keeps those and adds
 * more. The last target is carried from turn to turn, also across levels, so that no animal is
 * asked for twice running.
 */
#include "animals/whack/level_generator.h"

#include <numeric>

#include "animals/shuffled_animals.h"

namespace jolo::whack {
namespace {

struct LevelPlan {
  std::vector<int> layout;
  int turns;
  Millis showTime;
  int mostTargets;
  int animalsInPlay;
};

// A plan needs at least twice as many holes as its most targets, for one group of distractors, and
// at least as many animals as holes, since with one target every hole may get an animal of its
// own.
const LevelPlan PLANS[LEVEL_COUNT] = {
    {{2, 2}, 6, 3750, 2, 4},     {{3, 3}, 8, 3150, 3, 6},      {{2, 3, 2}, 10, 2700, 3, 7},
    {{3, 2, 3}, 12, 2400, 4, 8}, {{3, 3, 3}, 15, 2250, 4, 10},
};

// Distractors come in groups as large as the target's, so that counting alone does not give the answer away.
Turn dealTurn(Random& random, const LevelPlan& plan, Animals inPlay, const VocabEntry* lastTarget) {
  const int holeCount = std::reduce(plan.layout.begin(), plan.layout.end());
  const int targets = random(plan.mostTargets);
  // There is always at least one group besides the target's, and the groups never need more holes
  // than there are. With seven holes and two targets the draw is 2 to 5, which makes two or three
  // groups in four or six holes.
  const int groups = 1 + random(targets, holeCount - targets) / targets;

  // The front animal becomes the target, so the list is shuffled again while that is the last one.
  // This ends because at least two animals are in play.
  random.shuffle(inPlay);
  while (inPlay.front() == lastTarget) random.shuffle(inPlay);
  std::vector<size_t> holes(static_cast<size_t>(holeCount));
  std::iota(holes.begin(), holes.end(), 0);
  random.shuffle(holes);

  Turn turn{.time = plan.showTime, .targetItem = inPlay.front(), .targetCount = targets};
  for (int i = 0; i < groups * targets; ++i) {
    // Dividing by the group size gives the group: with three targets, placements 0 to 2 show the
    // target and 3 to 5 the next animal. The holes are shuffled, so none is used twice.
    turn.holes.push_back({inPlay[static_cast<size_t>(i / targets)], holes[static_cast<size_t>(i)]});
  }
  return turn;
}

}  // namespace

std::vector<Level> buildLevels(Random& random, const Topic& animals) {
  const Animals order = shuffledAnimals(random, animals);
  std::vector<Level> levels;
  const VocabEntry* lastTarget = nullptr;
  for (const LevelPlan& plan : PLANS) {
    Level level{.index = static_cast<int>(levels.size()) + 1, .layout = plan.layout};
    const Animals inPlay(order.begin(), order.begin() + plan.animalsInPlay);
    for (int i = 0; i < plan.turns; ++i)
      lastTarget = level.turns.emplace_back(dealTurn(random, plan, inPlay, lastTarget)).targetItem;
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace jolo::whack
