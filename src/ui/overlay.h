// A black sheet over the whole screen that fades in and out with the game. It starts hidden.
#pragma once

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"

namespace jolo {

class Tween;
struct Services;

class Overlay : public Rectangle {
 public:
  explicit Overlay(Services& app, Orientation orientation = Orientation::Landscape);

  // With a time of 0 the change is instant and `onComplete` is not called.
  void show(Millis time, std::function<void()> onComplete = {}) {
    fade(1, time, easing::linear, std::move(onComplete));
  }
  void hide(Millis time, std::function<void()> onComplete = {}) {
    fade(0, time, easing::outQuad, std::move(onComplete));
  }

 private:
  void fade(float alpha, Millis time, Easing easing, std::function<void()> onComplete);

  Tween& tween_;
  Transition fade_;
};

}  // namespace jolo
