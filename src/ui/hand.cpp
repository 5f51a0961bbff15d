/*
 * Moves a hand on two levels that do not disturb each other. The group wobbles about the centre of
 * the screen on every frame, while the sprite inside it slides between its parking place and its
 * pointing place. The wobble sets the group's position, rotation and scale anew each time, so
 * values set from outside do not last.
 */
#include "ui/hand.h"

#include "base/math.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "services/flow/tween.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Vector POINTING_PLACE{120, 30};
constexpr Millis SLIDE_TIME = 800;
constexpr float PHASE_STEP = 5;
constexpr Vector DRIFT{4, 3};
constexpr float TILT = 2;
constexpr float SWELL = 1.05F;

}  // namespace

Hand::Hand(Services& app)
    : app_(app),
      sheet_(app.assets, "handSheet", "art.shared.hand"),
      sprite_(add(app.sprites.create({.name = "hand", .sheet = sheet_.id(), .scale = 0.7F}))) {
  setPosition(app.system.centre());
  setVisible(false);
  app.engine.enterFrame.connect(*this, [this] { wobble(); });
}

void Hand::show() {
  sprite_.setPosition(parkingPlace());
  slideTo(POINTING_PLACE);
  setVisible(true);
}

void Hand::hide() {
  slideTo(parkingPlace(), [this] { setVisible(false); });
}

// Three waves of unrelated periods, so that the motion never quite repeats.
void Hand::wobble() {
  // The step is per frame, not per millisecond: sway repeats after about 80 frames, bob after 49
  // and breath after 126.
  phase_ += PHASE_STEP;
  const float sway = std::sin(phase_ / 64 + 100);
  const float bob = std::sin(phase_ / 39 + 50);
  const float breath = std::sin(phase_ / 100 + 90);
  setPosition(app_.system.centre() + DRIFT.scaledBy({sway, bob}));
  setRotation(TILT * sway);
  setScale(interpolate(normalize(breath, -1, 1), 1 / SWELL, SWELL));
}

void Hand::slideTo(Vector place, std::function<void()> onComplete) {
  // Otherwise a hide still under way would finish later and make a hand that was just shown again
  // invisible.
  slide_.cancel();
  slide_ = app_.tween.create(
      sprite_,
      {.time = SLIDE_TIME, .position = place, .transition = easing::inOutQuad, .onComplete = std::move(onComplete)});
}

Vector Hand::parkingPlace() const {
  // Measured inside a group that is itself at the centre. On a screen of 480 by 320 this is (290,
  // 210), which lands near (530, 370), past the bottom right corner.
  return app_.system.centre() + Vector(50, 50);
}

}  // namespace jolo
