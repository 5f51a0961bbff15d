/*
 * Runs the life of one animal in a hole: it starts hidden, rises after a delay, and sinks when its
 * time is up or when it is touched as the right one. The tweens and the timer are kept as members
 * so that a touch can cancel them. Both ways down go through sink, which removes the animal at the
 * end.
 */
#include "animals/whack/popup_animal.h"

#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo::whack {
namespace {

constexpr float HIDDEN_DEPTH = 80;
constexpr Millis RISE_TIME = 250;
constexpr Millis DUCK_TIME = 200;

}  // namespace

PopupAnimal::PopupAnimal(Services& app, std::string word, Vector hole, const Rect& openSky, Millis showTime,
                         std::function<void(PopupAnimal&)> onTouched)
    : AnimalSprite(app, std::move(word)), app_(app), hole_(hole), puppet_(app, *this, {.happy = true}) {
  setScale(PopupFigure::SCALE);
  setPosition(hole + Vector(0, HIDDEN_DEPTH));
  rise_ = app.tween.create(*this, {.time = RISE_TIME,
                                   .delay = RISE_DELAY,
                                   .y = PopupFigure(*this).shownY(hole, openSky),
                                   .transition = easing::inQuad});
  // The time counts from the start of the rise, not its end. With 3750 ms it starts up at 500, is
  // fully up at 750, starts down at 4250 and is gone at 4750.
  showTime_ = app.trigger.create(*this, RISE_DELAY + showTime, [this] { sink(HIDDEN_DEPTH, SINK_TIME); });

  // A finger that slides onto it counts too.
  touch.connect(*this, [this, onTouched = std::move(onTouched)](const TouchEvent& event) {
    // The phase is tested first, so a cancelled touch does not use up the one answer.
    if (event.phase == TouchPhase::Cancelled || std::exchange(answered_, true)) return true;
    rise_.cancel();
    onTouched(*this);
    return true;
  });
}

// Without cancelling the timer, it could start a second, slower sinking during the duck.
void PopupAnimal::cheer() {
  showTime_.cancel();
  sink(0, DUCK_TIME);
  puppet_.play(PuppetClip::Happy);
}

void PopupAnimal::sink(float depth, Millis time) {
  // A target may be touched while it is already sinking; the old tween must stop, or two would
  // pull at the same height.
  sink_.cancel();
  sink_ = app_.tween.create(
      *this, {.time = time, .y = hole_.y + depth, .transition = easing::outQuad, .onComplete = [this] { remove(); }});
}

}  // namespace jolo::whack
