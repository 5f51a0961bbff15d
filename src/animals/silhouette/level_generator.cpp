/*
 * Deals the levels as ever longer tails of one shuffled list.
 */
#include "animals/silhouette/level_generator.h"

namespace jolo::silhouette {
namespace {

constexpr int ANIMALS_IN_LEVEL[] = {2, 3, 4, 6, 8, 10};

}  // namespace

std::vector<Level> buildLevels(Random& random, const Topic& animals) {
  Level all;
  for (const VocabEntry& animal : animals) all.push_back(animal.word);
  random.shuffle(all);

  std::vector<Level> levels;
  // From an order a to j, the levels are i j, then h i j, then g h i j. The topic needs at least
  // ten animals, or the iterator would start before the list.
  for (const int count : ANIMALS_IN_LEVEL) levels.emplace_back(all.end() - count, all.end());
  return levels;
}

}  // namespace jolo::silhouette
