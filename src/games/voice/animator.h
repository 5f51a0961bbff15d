// How a topic moves its items, in game time. The object owns the callback.
#pragma once

#include <functional>

#include "engine/display/display_object.h"

namespace jolo::voice_game {

class Animator {
 public:
  using Done = std::function<void()>;

  virtual ~Animator() = default;

  // Into the studio, and out of it.
  virtual void enter(DisplayObject& object) = 0;
  virtual void exit(DisplayObject& object, Done done) = 0;

  // At once to one of the stage's places, which count from 1.
  virtual void sit(DisplayObject& object, int position) = 0;
  // Off the stage.
  virtual void fly(DisplayObject& object, Done done) = 0;
  // To the middle of the stage.
  virtual void solo(DisplayObject& object) = 0;
};

}  // namespace jolo::voice_game
