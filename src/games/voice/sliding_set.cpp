/*
 * Puts the common background in place and moves a whole set sideways, one slide at a time.
 */
#include "games/voice/sliding_set.h"

#include <fmt/core.h>

#include "config/layout.h"
#include "services/flow/tween.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr Millis SLIDE_TIME = 700;
constexpr float BACKGROUND_HEIGHT = 360;

}  // namespace

SlidingSet::SlidingSet(Services& app) : app_(app), sheet_(app.assets, VOICE_SHEET, "art.voice.voice_sprites") {
  addScenery(backLayer, "background", BACKGROUND_HEIGHT, app.system.height / 2);
}

// The position is in the set's own coordinates, so the scenery slides along with its group.
DisplayObject& SlidingSet::addScenery(Group& layer, std::string_view name, float height, float y) {
  return layer.add(app_.images.create(fmt::format("_games/voice/images/{}.png", name), {SET_WIDTH, height}),
                   {SET_MIDDLE, y});
}

void SlidingSet::slideTo(float x, std::function<void()> onComplete) {
  // A set told to turn back midway would otherwise have two tweens pulling at its x.
  slide_.cancel();
  slide_ = app_.tween.create(
      *this, {.time = SLIDE_TIME, .x = x, .transition = easing::outQuad, .onComplete = std::move(onComplete)});
}

}  // namespace jolo::voice_game
