// Pushes each body by a force law.
#pragma once

#include "trevik/world/behaviors/behavior.h"

namespace jolo::trevik {

enum class ForceType {
  RadialGravity,  // towards the centre, or away from it when the force is negative
  Linear,
  Orbit,
  Retard,
  AvoidEndZone,  // out over the nearer side edge
};

struct ForceOptions {
  enum class Direction { CounterClockwise, Clockwise };

  float force = 0.2F;
  bool scaled = false;  // by the body's mass
  std::optional<float> cx;
  std::optional<float> cy;
  float angle = 0;        // degrees: 0 pushes down, 90 left
  float angleJitter = 0;  // from one extreme to the other: radians for a radial pull, degrees for a linear push
  Direction direction = Direction::CounterClockwise;
};

// All that a law may know of a body.
struct PointMass {
  Vector position;
  Vector velocity;
  float mass = 1;
};

using ForceLaw = std::function<std::optional<Vector>(const PointMass&)>;

ForceLaw forceLaw(World& world, ForceType type, const ForceOptions& options);
// Radial gravity that weakens with the square of the distance.
ForceLaw inverseSquareLaw(World& world, const ForceOptions& options);

class ForceBehavior : public Behavior {
 public:
  explicit ForceBehavior(ForceLaw law) : law_(std::move(law)) {}

  void updateOne(Entity& body, const BehaviorContext& context) override;

 private:
  ForceLaw law_;
};

}  // namespace jolo::trevik
