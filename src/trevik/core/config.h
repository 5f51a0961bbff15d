// The settings of a game: its play area, and what the arena needs to know of it.
#pragma once

#include <optional>
#include <string>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/physics/body.h"

namespace jolo::trevik {

struct StageDef {
  std::string tile;  // picks the look of the orbs
};

struct Config {
  Vector size() const { return {width, height}; }
  // The middle of the play area, but for the coordinates that are given.
  Vector centre(std::optional<float> x = {}, std::optional<float> y = {}) const {
    return {x.value_or(width / 2), y.value_or(height / 2)};
  }

  // The HUD shell writes these three.
  Orientation orientation = Orientation::Landscape;
  float width = 480;
  float height = 320;

  Handle<Group> debugLayer;  // shows zones and path samples; without it they are not drawn
  StageDef stageDef;

  CollisionFilter ballCollisionFilter;
  CollisionFilter ghostCollisionFilter;
  CollisionFilter tripleCollisionFilter;
  CollisionFilter obstacleCollisionFilter;
  CollisionFilter orbCollisionFilter;
  CollisionFilter pickupCollisionFilter;
  CollisionFilter moteCollisionFilter;
  CollisionFilter closedWallCollisionFilter;
  CollisionFilter openWallCollisionFilter;

  Vector BALL_START_1;
  Vector BALL_START_2;
  Vector BALL_START_CENTRAL;
  Rect FLINGER_AREA_1;
  Rect FLINGER_AREA_2;
  Vector FLINGER_BALL_START_1;
  Vector FLINGER_BALL_START_2;
  float TRIPLEBALL_SPREAD = 0;  // radians
  float BALL_LINEAR_DAMPING = 0;
  Millis BODY_TWEEN_IN_TIME = 0;
  bool VISUAL_FX = false;
};

}  // namespace jolo::trevik
