/*
 * Works out how large the animals are and where they can stand. Slots lays out one row for each
 * size and shuffles its places, and take removes one, so no place is given twice. The rows offer
 * three, four and three places, which fits the ten animals as sizeOf sorts them.
 */
#include "animals/silhouette/slots.h"

#include "base/lists.h"
#include "base/math.h"

namespace jolo::silhouette {
namespace {

struct Row {
  int places;
  float spacing;
  float padY;
  float belowHorizon;  // on other devices
};

constexpr Row ROWS[] = {{3, 105, 315, 125}, {4, 105, 245, 60}, {3, 125, 185, -5}};  // by Size
constexpr float MIDDLE = 244;
constexpr float HORIZON = 175;
constexpr float FOOT_ROOM = 5;  // at the bottom of the screen

constexpr float FEW = 4;
constexpr float ALL = 10;
constexpr float CROWDED_SCALE = 0.72F;

}  // namespace

Size sizeOf(std::string_view word) {
  if (word == "lion" || word == "bear" || word == "tiger") return Size::Big;
  if (word == "mouse" || word == "bird" || word == "pig") return Size::Small;
  // Any other word ends up here, even one that is no animal.
  return Size::Medium;
}

float animalScale(size_t count, const Layout& system) {
  // Four animals give a scale of 1 and ten give 0.72; thinness then caps the result.
  const float crowding = normalize(static_cast<float>(count), FEW, ALL);
  return std::min(interpolate(crowding, 1, CROWDED_SCALE), system.thinness);
}

Slots::Slots(Random& random, const Layout& system) {
  for (size_t size = 0; size < rows_.size(); ++size) {
    const Row& row = ROWS[size];
    const float line = system.isPad ? row.padY : HORIZON * system.thinness + row.belowHorizon;
    // On a low screen the row moves up, to keep 5 units free below it.
    const float y = std::min(line, system.height - FOOT_ROOM);
    // Centres the row on MIDDLE: four places 105 apart start at 244 - 157.5 = 86.5 and end at
    // 401.5.
    const float left = MIDDLE - row.spacing * static_cast<float>(row.places - 1) / 2;
    for (int i = 0; i < row.places; ++i) rows_[size].emplace_back(left + row.spacing * static_cast<float>(i), y);
    random.shuffle(rows_[size]);
  }
}

Vector Slots::take(Size size) {
  // A row has no spare places, so a caller must not take more of one size than its row holds.
  return pop(rows_[static_cast<size_t>(size)]).value();
}

}  // namespace jolo::silhouette
