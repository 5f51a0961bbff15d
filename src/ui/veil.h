// The dark sheet behind a panel. While it is drawn, no touch gets past it.
#pragma once

#include <functional>

#include "engine/display/shapes.h"
#include "ui/fade.h"

namespace jolo {

class Veil : public Rectangle {
 public:
  // `onTouched` hears each finger that comes down on the drawn veil.
  Veil(Transitions& transitions, Vector size, Millis fadeTime, std::function<void()> onTouched = {});

  void draw(Pace pace = Pace::Fade);
  void lift();

 private:
  Fade fade_;
  bool drawn_ = false;
};

}  // namespace jolo
