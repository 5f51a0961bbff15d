// The world's own operations as commands, for a controller, which does not hold the world.
#pragma once

#include "trevik/world/collision_pairs.h"
#include "trevik/world/entities/walls.h"

namespace jolo::trevik {

// The world drops the result of remove(), so the sender does not learn whether the entity was
// live.
struct RemoveEntity {
  static constexpr std::string_view NAME = "remove";
  Entity& entity;
};

struct AddCollision {
  static constexpr std::string_view NAME = "addCollision";
  const Owner& owner;
  std::string categoryA;
  std::string categoryB;
  CollisionHandler handler;
};

struct RemoveCollision {
  static constexpr std::string_view NAME = "removeCollision";
  std::string categoryA;
  std::string categoryB;
};

struct RemoveCollisionByName {
  static constexpr std::string_view NAME = "removeCollisionByName";
  std::string pairName;
};

// The world keeps the new walls to itself here: unlike a direct call, the order gives no reference
// back.
struct AddWalls {
  static constexpr std::string_view NAME = "addWalls";
  WorldWallOptions options;
};

// Only queues the function: it runs at the end of a frame step, not when the order arrives.
struct AddCommand {
  static constexpr std::string_view NAME = "addCommand";
  const Owner& owner;
  std::function<void()> command;
};

}  // namespace jolo::trevik
