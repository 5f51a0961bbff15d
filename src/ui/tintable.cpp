/*
 * Drives the colour through a cancellable tween, or paints at once when the time is zero or less.
 */
#include "ui/tintable.h"

namespace jolo {

void Tintable::tint(Millis time, Color color) {
  running_.cancel();
  if (time <= 0) {
    paint(color_ = color);
    return;
  }
  running_ = tween_.drive(*this, {.time = time,
                                  .transition = easing::outQuad,
                                  .onUpdate = [this, color](float progress) { paint(mix(color_, color, progress)); },
                                  .onComplete = [this, color] { color_ = color; }});
}

void Tintable::paint(Color color) {
  if (object_) object_->setFillColor(color);
}

}  // namespace jolo
