#include "ui/veil.h"

namespace jolo {
namespace {

constexpr float DARKNESS = 0.7F;

}  // namespace

Veil::Veil(Transitions& transitions, Vector size, Millis fadeTime, std::function<void()> onTouched)
    : Rectangle(Rect::at({}, size), Color::gray(0)), fade_(transitions, *this, fadeTime) {
  setAlpha(0);
  setHitTestable(true);  // from the moment it is drawn, not from the first frame of its fade
  touch.connect(*this, [this, onTouched = std::move(onTouched)](const TouchEvent& event) {
    if (!drawn_) return false;
    if (event.began() && onTouched) onTouched();
    return true;
  });
}

void Veil::draw(Pace pace) {
  drawn_ = true;
  fade_.to(DARKNESS, pace);
}

void Veil::lift() {
  drawn_ = false;
  fade_.to(0);
}

}  // namespace jolo
