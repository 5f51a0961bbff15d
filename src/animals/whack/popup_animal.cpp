#include "animals/whack/popup_animal.h"

#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo::whack {
namespace {

constexpr float SCALE = 0.8F;
constexpr float HIDDEN_DEPTH = 80;
constexpr float SHOWN_HEIGHT = 35;
constexpr Millis RISE_TIME = 250;
constexpr Millis DUCK_TIME = 200;

}  // namespace

PopupAnimal::PopupAnimal(Services& app, std::string word, Vector hole, const Rect& openSky, Millis showTime,
                         std::function<void(PopupAnimal&)> onTouched)
    : AnimalSprite(app, std::move(word)), app_(app), hole_(hole), puppet_(app, *this, {.happy = true}) {
  setScale(SCALE);
  setPosition(hole + Vector(0, HIDDEN_DEPTH));
  rise_ = app.tween.create(
      *this, {.time = RISE_TIME, .delay = RISE_DELAY, .y = shownY(openSky), .transition = easing::inQuad});
  showTime_ = app.trigger.create(*this, RISE_DELAY + showTime, [this] { sink(HIDDEN_DEPTH, SINK_TIME); });

  // A finger that slides onto it counts too.
  touch.connect(*this, [this, onTouched = std::move(onTouched)](const TouchEvent& event) {
    if (event.phase == TouchPhase::Cancelled || std::exchange(answered_, true)) return true;
    rise_.cancel();
    onTouched(*this);
    return true;
  });
}

// In the back row a tall animal rises less far, peeking out of its hole, or the top edge would cut off its head, or
// the pause button or the score would cover a part of it. It keeps its size, as its neighbours do.
float PopupAnimal::shownY(const Rect& openSky) const {
  float shown = std::max(hole_.y - SHOWN_HEIGHT, -localBounds().top * SCALE);
  for (const Sprite* part : parts()) {
    const Rect box = part->bounds();
    const bool besideHud = hole_.x + box.left * SCALE < openSky.left || hole_.x + box.right * SCALE > openSky.right;
    if (besideHud) shown = std::max(shown, openSky.top - box.top * SCALE);
  }
  return shown;
}

void PopupAnimal::cheer() {
  showTime_.cancel();
  sink(0, DUCK_TIME);
  puppet_.play(PuppetClip::Happy);
}

void PopupAnimal::sink(float depth, Millis time) {
  sink_.cancel();
  sink_ = app_.tween.create(
      *this, {.time = time, .y = hole_.y + depth, .transition = easing::outQuad, .onComplete = [this] { remove(); }});
}

}  // namespace jolo::whack
