/*
 * Computes forces on bodies and applies them. forceLaw binds a formula to its settings and returns
 * a function from a body's position, velocity and mass to a force, or to nothing; ForceBehavior
 * calls that function for each body it is given and passes the result to the physics body. Most of
 * the formulas share Field, where the centre is settled when the law is made.
 */
#include "trevik/world/behaviors/force_behavior.h"

#include <stdexcept>

#include "base/random.h"
#include "trevik/world/heading.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float END_ZONE_PUSH = 3;  // per kilogram
constexpr float INVERSE_SQUARE_GAIN = 1000;

// The options with their defaults filled in.
struct Field {
  // Copies the options, so the caller's may go away, but keeps a reference to the random source,
  // which must outlive the law.
  Field(World& world, const ForceOptions& given)
      : options(given), centre(world.context.config.centre(given.cx, given.cy)), random(world.context.app.random) {}

  // With scaled set, the force grows with the mass, so that heavy and light bodies gain speed
  // alike: a force of 50 on a mass of 2 gives 100.
  float strength(const PointMass& body) const { return options.force * (options.scaled ? body.mass : 1); }
  float outwards(const PointMass& body) const { return getAngleTo(centre, body.position); }
  // In the option's own unit: radians for the radial pull, degrees for the linear push.
  float jitter() const { return options.angleJitter == 0 ? 0 : random.jittery(0, options.angleJitter / 2); }
  // The minus sign sets the meaning of force for the laws built on it: a positive one acts
  // opposite to the heading, a negative one along it.
  Vector against(float heading, const PointMass& body) const { return -towards(heading) * strength(body); }

  ForceOptions options;
  Vector centre;
  Random& random;
};

// The heading points away from the centre, so a positive force pulls in. The jitter is drawn anew
// on each call, which makes the direction waver from frame to frame.
Vector radialGravity(const Field& field, const PointMass& body) {
  return field.against(field.outwards(body) + field.jitter(), body);
}

Vector linear(const Field& field, const PointMass& body) {
  // The angle and its jitter are added in degrees and turned into radians together.
  return field.against((field.options.angle + field.jitter()) / RAD2DEG, body);
}

Vector orbit(const Field& field, const PointMass& body) {
  const bool clockwise = field.options.direction == ForceOptions::Direction::Clockwise;
  // A quarter turn from the outward heading, which against then reverses. For a body straight
  // above the centre, clockwise gives a heading to the left and so a push to the right.
  return field.against(field.outwards(body) + (clockwise ? -pi : pi) / 2, body);
}

// A drag that grows with speed: a force of 2, unscaled, turns a velocity of (10, 0) into (-20, 0).
Vector retard(const Field& field, const PointMass& body) {
  return -body.velocity * field.strength(body);
}

std::optional<Vector> inverseSquare(const Field& field, const PointMass& body) {
  const float squareDistance = getSquareDistanceTo(field.centre, body.position);
  // At the very centre there is no direction and the division below would be by zero, so no force
  // is given.
  if (squareDistance == 0) return std::nullopt;
  // At a distance of 10 the pull is 1000 / 100, or 10 times the plain one; at 100 it is a tenth of
  // it.
  return radialGravity(field, body) * (INVERSE_SQUARE_GAIN / squareDistance);
}

std::optional<Vector> avoidEndZone(const World& world, const PointMass& body) {
  const float depth = world.data.tables.props.game.endZoneDepth;
  if (body.position.x > world.context.config.width - depth) return Vector(END_ZONE_PUSH * body.mass, 0);
  if (body.position.x < depth) return Vector(-END_ZONE_PUSH * body.mass, 0);
  return std::nullopt;
}

}  // namespace

ForceLaw forceLaw(World& world, ForceType type, const ForceOptions& options) {
  const Field field(world, options);
  switch (type) {
    case ForceType::RadialGravity: return std::bind_front(radialGravity, field);
    case ForceType::Linear: return std::bind_front(linear, field);
    case ForceType::Orbit: return std::bind_front(orbit, field);
    case ForceType::Retard: return std::bind_front(retard, field);
    // Takes the world and not the field, so the options have no effect on this law. The depth and
    // width are read on each call.
    case ForceType::AvoidEndZone: return std::bind_front(avoidEndZone, std::cref(world));
  }
  // Reached for a value that has no case above. The inverse square law has none, and is made by
  // inverseSquareLaw.
  throw std::invalid_argument("no such force");
}

ForceLaw inverseSquareLaw(World& world, const ForceOptions& options) {
  return std::bind_front(inverseSquare, Field(world, options));
}

void ForceBehavior::updateOne(Entity& body, const BehaviorContext& context) {
  const bool exempt =
      body.isGhost() || (body.isBall() && context.ignoreBalls) || (body.pathJoint && !context.affectObjectsOnPaths);
  // An entity may have no physics body, and then there is nothing to push.
  if (exempt || !body.body()) return;
  // A law that returns nothing leaves the body untouched for this frame.
  if (const auto force = law_({body.position(), body.velocity(), body.mass()}))
    body.body()->applyForce(*force, body.position());
}

}  // namespace jolo::trevik
