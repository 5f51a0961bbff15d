/*
 * Times a finger held on the resting symbol and lets the pressed symbol grow over it as the hold
 * goes on. A touch sets heldSince_, each frame of the controller measures the time since then, and
 * past 750 ms PauseTouched is sent. Letting go sooner shrinks the symbol again. After a pause the
 * whole control is transparent until the game resumes or replays.
 */
#include "ui/pause_sensor.h"

#include "base/math.h"
#include "config/layout.h"
#include "engine/input/input.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float HOLD_TIME = 750;
constexpr Millis COLLAPSE_TIME = 300;
constexpr float SMALLEST = 0.3F;
constexpr float LARGEST = 1.5F;

}  // namespace

PauseSensor::PauseSensor(Services& app)
    : app_(app),
      rest_(addSymbol("images/pause_button_off.png", 0.3F)),
      pressed_(addSymbol("images/pause_button_on.png", 0)) {
  setPosition(app.system.centre());
  rest_.touch.connect(*this, [this](const TouchEvent& event) {
    onTouch(event);
    return true;
  });
  app.controller.addEventListener<EnterFrame>(*this, [this] { onEnterFrame(); });
  for (const Action action : {Action::Resume, Action::Replay})
    app.controller.onAction(*this, action, [this] { setAlpha(1); });
}

DisplayObject& PauseSensor::addSymbol(const std::string& file, float alpha) {
  auto& symbol = add(app_.images.create(file, {40, 40}));
  symbol.setAlpha(alpha);
  symbol.setRotation(90);
  return symbol;
}

void PauseSensor::onTouch(const TouchEvent& event) {
  if (event.began()) {
    collapse_.cancel();
    heldSince_ = app_.timers.now();
    app_.input.setFocus(rest_, event.id);
  } else if (event.over() && heldSince_) {
    collapse();
  }
}

void PauseSensor::onEnterFrame() {
  if (!heldSince_) return;
  const auto held = static_cast<float>(app_.timers.now() - *heldSince_);
  // The range starts at -750 so that the symbol shows at once: a hold of 0 ms gives 0.5, which is
  // half visible, and 750 ms gives 1.
  const float progress = normalize(held, -HOLD_TIME, HOLD_TIME);
  pressed_.setScale(interpolate(progress, SMALLEST, LARGEST));
  pressed_.setAlpha(progress);
  if (held <= HOLD_TIME) return;

  app_.controller.dispatchEvent(PauseTouched{});
  // Clears heldSince_, so one hold sends one event however long the finger stays.
  collapse();
  setAlpha(0);
}

void PauseSensor::collapse() {
  reset();
  collapse_ = app_.tween.create(
      pressed_,
      {.time = COLLAPSE_TIME, .scale = SMALLEST, .alpha = 0, .transition = easing::outBounce, .onComplete = [this] {
         pressed_.setScale(LARGEST);
       }});
}

}  // namespace jolo
