// What a game's controller can tell the arena's entities. Every view that answers a command hears it.
#pragma once

#include "trevik/graphics/composite_def.h"

namespace jolo::trevik {

class Orb;

// For that player's launcher or flinger: at once, or at the end of the frame step.
struct NewBall {
  static constexpr std::string_view NAME = "newBall";
  int playerNum;
};
struct PowerupActivated {
  static constexpr std::string_view NAME = "powerupActivated";
  int playerNum;
};

// For the orbs.
struct RemoveOrb {
  static constexpr std::string_view NAME = "removeOrb";
  const Orb& orb;
};
struct RemoveOrbsLike {
  static constexpr std::string_view NAME = "removeOrbsLike";
  Item item;
};
struct RemoveAllOrbs {
  static constexpr std::string_view NAME = "removeAllOrbs";
};
struct Hit {
  static constexpr std::string_view NAME = "hit";
};
struct Pulse {
  static constexpr std::string_view NAME = "pulse";
};
struct TweenOutAndRemoveSelf {
  static constexpr std::string_view NAME = "tweenOutAndRemoveSelf";
};

// For the Effects.
struct InvokeEffect {
  enum class Type { Bomb, Debris };

  static constexpr std::string_view NAME = "invokeEffect";
  Type effectType;
  Vector position;
  float value = 0;
};

}  // namespace jolo::trevik
