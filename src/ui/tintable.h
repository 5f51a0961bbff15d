// Eases an object's tint from one colour to the next, in game time.
#pragma once

#include "services/flow/tween.h"

namespace jolo {

class Tintable : public Owner {
 public:
  Tintable(Tween& tween, DisplayObject& object) : tween_(tween), object_(object) {}

  void tint(Millis time, Color color);
  void untint(Millis time) { tint(time, {}); }

 private:
  void paint(Color color);

  Tween& tween_;
  Handle<DisplayObject> object_;
  Color color_;  // the last one reached
  Transition running_;
};

}  // namespace jolo
