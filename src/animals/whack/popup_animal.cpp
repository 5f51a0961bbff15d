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

PopupAnimal::PopupAnimal(Services& app, std::string word, Vector hole, Millis showTime,
                         std::function<void(PopupAnimal&)> onTouched)
    : AnimalSprite(app, std::move(word)), app_(app), hole_(hole), puppet_(app, *this, {.happy = true}) {
  // In the back row a tall animal is a little smaller, or the top of the screen would cut off its head.
  setScale(std::min(SCALE, (hole.y - SHOWN_HEIGHT) / -localBounds().top));
  setPosition(hole + Vector(0, HIDDEN_DEPTH));
  rise_ = app.tween.create(
      *this, {.time = RISE_TIME, .delay = RISE_DELAY, .y = hole.y - SHOWN_HEIGHT, .transition = easing::inQuad});
  showTime_ = app.trigger.create(*this, RISE_DELAY + showTime, [this] { sink(HIDDEN_DEPTH, SINK_TIME); });

  // A finger that slides onto it counts too.
  touch.connect(*this, [this, onTouched = std::move(onTouched)](const TouchEvent& event) {
    if (event.phase == TouchPhase::Cancelled || std::exchange(answered_, true)) return true;
    rise_.cancel();
    onTouched(*this);
    return true;
  });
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
