#include "animals/silhouette/targets.h"

#include <algorithm>

#include "animals/silhouette/slots.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo::silhouette {
namespace {

constexpr Millis FLY_OUT_GAP = 150;

}  // namespace

Targets::Targets(Services& app) : app_(app), animalSheet_(app.assets), rimSheet_(app.assets) {}

void Targets::show(Level items) {
  Slots slots(app_.random, app_.system);
  const float scale = animalScale(items.size(), app_.system);
  std::ranges::stable_sort(items, std::greater(), sizeOf);
  shown_.clear();
  for (const std::string& word : items) {
    auto& silhouette = add<Silhouette>(app_, word, *this, slots.take(sizeOf(word)), scale);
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
