// Base of the bursts and trails: an entity whose children are glowing puffs that fade away.
#pragma once

#include "engine/display/transitions.h"
#include "trevik/world/entity.h"

namespace jolo::trevik {

class PuffEffect : public Entity {
 protected:
  struct Look {
    Color color;
    float scale;
    float alpha;
  };
  struct Fading {
    Millis time;
    float scale;  // at its end
    Easing transition;
  };

  void emit(Vector position, const Look& look, const Fading& fading);
  // Gives every live puff this end instead of its own.
  void hurry(const Fading& fading);
  void leaveAfter(Millis time);

 private:
  struct Puff {
    Handle<DisplayObject> sprite;
    Transition tween;
  };

  Transition fade(DisplayObject& sprite, const Fading& fading);

  std::vector<Puff> puffs_;
};

}  // namespace jolo::trevik
