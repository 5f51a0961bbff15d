// The game's transitions, which pause, resume and end together.
#pragma once

#include "engine/display/transitions.h"

namespace jolo {

class Tween {
 public:
  explicit Tween(Transitions& transitions) : transitions_(transitions) {}

  Transition create(DisplayObject& target, TransitionParams params) {
    params.tag = TAG;
    return transitions_.to(target, std::move(params));
  }

  // For a value that is not a property of a display object: `onUpdate` gets the progress.
  Transition drive(const Owner& owner, TransitionParams params) {
    params.tag = TAG;
    return transitions_.drive(owner, std::move(params));
  }

  void pauseAll() { transitions_.pause(TAG); }
  void resumeAll() { transitions_.resume(TAG); }
  void cancelAll() { transitions_.cancel(TAG); }

 private:
  static constexpr std::string_view TAG = "game";

  Transitions& transitions_;
};

}  // namespace jolo
