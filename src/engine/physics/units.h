// Between content units and Box2D's metres. Private to the engine.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace jolo {

inline b2Vec2 toSI(Vector vector) {
  return {vector.x, vector.y};
}

inline b2Vec2 toMetres(Vector units) {
  return toSI(units / PhysicsWorld::UNITS_PER_METRE);
}

inline Vector toUnits(b2Vec2 metres) {
  return Vector(metres.x, metres.y) * PhysicsWorld::UNITS_PER_METRE;
}

}  // namespace jolo
