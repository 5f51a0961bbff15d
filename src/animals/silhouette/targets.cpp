#include "animals/silhouette/targets.h"

#include <algorithm>

#include "animals/puppet/animal_sprite.h"
#include "animals/silhouette/slots.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo::silhouette {
namespace {

constexpr Millis FLY_OUT_GAP = 150;
constexpr float TOP_ROOM = 4;  // above the tallest animal, for its rim

// How far the animal reaches above its place, at scale 1.
float heightOf(Services& app, const std::string& word) {
  const AnimalSprite probe(app, word);
  return -probe.localBounds().top;
}

}  // namespace

Targets::Targets(Services& app) : app_(app), animalSheet_(app.assets), rimSheet_(app.assets) {}

void Targets::show(Level items) {
  Slots slots(app_.random, app_.system);
  std::ranges::stable_sort(items, std::greater(), sizeOf);
  std::vector<Vector> places;
  // The animals of a level share one scale, small enough that the tallest of them stands whole under the top edge.
  float scale = animalScale(items.size(), app_.system);
  for (const std::string& word : items) {
    places.push_back(slots.take(sizeOf(word)));
    scale = std::min(scale, (places.back().y - TOP_ROOM) / heightOf(app_, word));
  }
  shown_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    auto& silhouette = add<Silhouette>(app_, items[i], *this, places[i], scale);
    silhouette.dropIn();
    shown_.emplace_back(silhouette);
  }
}

void Targets::hide() {
  Millis delay = 0;
  for (const Handle<Silhouette>& silhouette : shown_) {
    if (silhouette) app_.trigger.create(*silhouette, delay += FLY_OUT_GAP, [silhouette] { silhouette->flyOut(); });
  }
}

Silhouette* pickSilhouette(const CursorCollision& tap, std::string_view wanted) {
  const auto rank = [wanted](const Silhouette& each) { return std::pair(sizeOf(each.word()), each.word() != wanted); };
  Silhouette* picked = nullptr;
  for (const Handle<DisplayObject>& object : tap.collisions) {
    const auto* sensor = dynamic_cast<const Sensor*>(object.get());
    if (sensor && sensor->sprite && (!picked || rank(*sensor->sprite) <= rank(*picked))) picked = sensor->sprite.get();
  }
  return picked;
}

}  // namespace jolo::silhouette
