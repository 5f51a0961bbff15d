/*
 * Chooses the animals of a game and works out the sizes and positions that its levels are laid out
 * with. Nothing is kept between calls, so a game holds on to the results itself. Sizes and
 * positions are blended between two fixed extremes, the first for the easiest case and the second
 * for the most crowded.
 */
#include "animals/spell/levels.h"

#include <algorithm>

#include "base/math.h"
#include "base/text.h"
#include "base/utf8.h"

namespace jolo::spell {
namespace {

constexpr float SHORT_WORD = 6;
constexpr float LONG_WORD = 12;
constexpr WordSize SHORT_SIZE{72, 1};
constexpr WordSize LONG_SIZE{33, 0.45F};

struct Arc {
  float spacing;
  float base;
};

constexpr Arc SMALLEST_ARC{160, 20};
constexpr Arc LARGEST_ARC{75, -15};
constexpr float ARC_MIDDLE = 240;
constexpr float ARC_DROP = 8;  // for each place from the middle

}  // namespace

Animals chooseAnimals(Random& random, const Topic& animals, int (*nameLength)(const VocabEntry&)) {
  Animals chosen = shuffledAnimals(random, animals);
  // The topic needs at least six animals, since a shorter list would be padded with null pointers
  // that the sort then follows.
  chosen.resize(LEVEL_COUNT);
  // A stable sort leaves names of equal length in their shuffled order, so ties differ from game
  // to game.
  std::ranges::stable_sort(chosen, {}, [&](const VocabEntry* animal) { return nameLength(*animal); });
  return chosen;
}

std::vector<Animals> growSupply(Random& random, const Animals& animals) {
  std::vector<Animals> levels;
  Animals supply;
  for (const VocabEntry* animal : animals) {
    supply.push_back(animal);
    levels.push_back(random.shuffle(supply));
  }
  return levels;
}

std::vector<std::string> spelledLetters(const VocabEntry& animal, Language taught) {
  return utfChars(taught == Language::German ? capitalize(animal.spelling) : animal.spelling);
}

WordSize wordSize(int letters) {
  // Nine letters lie halfway, which gives a spacing of 52.5 and a scale of 0.725.
  const float length = normalize(static_cast<float>(letters), SHORT_WORD, LONG_WORD);
  return {interpolate(length, SHORT_SIZE.spacing, LONG_SIZE.spacing),
          interpolate(length, SHORT_SIZE.scale, LONG_SIZE.scale)};
}

std::vector<Vector> arcPositions(int count) {
  const float crowding = normalize(static_cast<float>(count), 1, LEVEL_COUNT);
  const float spacing = interpolate(crowding, SMALLEST_ARC.spacing, LARGEST_ARC.spacing);
  const float base = interpolate(crowding, SMALLEST_ARC.base, LARGEST_ARC.base);
  std::vector<Vector> positions;
  for (int i = 0; i < count; ++i) {
    // Two animals have a spacing of 143 and a base of 13, and stand half a place either side of
    // the middle, at x 168.5 and 311.5, y 17.
    const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    positions.emplace_back(ARC_MIDDLE + fromMiddle * spacing, base + std::abs(fromMiddle) * ARC_DROP);
  }
  return positions;
}

}  // namespace jolo::spell
