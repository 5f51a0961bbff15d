// Showing and hiding by alpha, at once or over a moment that a game's pause does not hold.
#pragma once

#include "engine/display/transitions.h"

namespace jolo {

enum class Pace { Fade, Instant };

class Fade {
 public:
  Fade(Transitions& transitions, DisplayObject& object, Millis time)
      : transitions_(transitions), object_(object), time_(time) {}

  // Takes over from a fade that is still running.
  void to(float alpha, Pace pace = Pace::Fade) {
    running_.cancel();
    if (pace == Pace::Instant) {
      object_.setAlpha(alpha);
    } else {
      running_ = transitions_.to(object_, {.time = time_, .alpha = alpha});
    }
  }

 private:
  Transitions& transitions_;
  DisplayObject& object_;
  Millis time_;
  Transition running_;
};

}  // namespace jolo
