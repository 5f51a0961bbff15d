// The sky of the clothes song: fair until it rains.
#pragma once

#include "engine/display/shapes.h"
#include "ui/tintable.h"

namespace jolo::karaoke::oldsongs {

class Weather : public Rectangle {
 public:
  Weather(Tween& tween, Vector screen) : Rectangle(Rect::at({}, screen)), sky_(tween, *this) { reset(); }

  void rain() { sky_.tint(CLOUDING_TIME, OVERCAST); }
  void reset() { sky_.tint(0, FAIR); }

 private:
  static constexpr Color FAIR{0.75F, 0.9F, 1};
  static constexpr Color OVERCAST{0.35F, 0.4F, 0.5F};
  static constexpr Millis CLOUDING_TIME = 1000;

  Tintable sky_;
};

}  // namespace jolo::karaoke::oldsongs
