/*
 * Fades a black rectangle of the screen's size to a given alpha, with one tween at a time.
 */
#include "ui/overlay.h"

#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo {

Overlay::Overlay(Services& app, Orientation orientation)
    : Rectangle(Rect::at({}, app.system.size(orientation)), Color::gray(0)), tween_(app.tween) {
  setAlpha(0);
}

void Overlay::fade(float alpha, Millis time, Easing easing, std::function<void()> onComplete) {
  // Needed for an instant change too, or the old tween would go on and overwrite the new alpha.
  fade_.cancel();
  if (time <= 0) {
    setAlpha(alpha);
    return;
  }
  fade_ =
      tween_.create(*this, {.time = time, .alpha = alpha, .transition = easing, .onComplete = std::move(onComplete)});
}

}  // namespace jolo
