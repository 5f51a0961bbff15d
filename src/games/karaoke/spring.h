// A value that follows its target on a damped spring, tuned for one step in each of 30 frames a second.
#pragma once

namespace jolo::karaoke {

struct Spring {
  static constexpr float STIFFNESS = 0.1F;
  static constexpr float DAMPING = 0.5F;

  static constexpr Spring restingAt(float value) { return {value, value}; }

  constexpr float step() {
    velocity = (velocity + (target - value) * STIFFNESS) * DAMPING;
    return value += velocity;
  }

  float value = 0;
  float target = 0;
  float velocity = 0;
};

}  // namespace jolo::karaoke
