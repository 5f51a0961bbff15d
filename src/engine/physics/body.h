// A physics body on a display object. It lives in the coordinates of the object's parent, about the object's centre.
// Positions and velocities are in content units; masses, forces and impulses in SI.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/display_object.h"

class b2Body;
class b2MouseJoint;

namespace jolo {

class Body;
class PhysicsWorld;

enum class BodyType { Static, Dynamic, Kinematic };

struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xFFFF;
};

// A circle when it has a radius, a polygon when it has a shape, and otherwise the object's box.
struct Fixture {
  float density = 1;
  float friction = 0.3F;
  float bounce = 0.2F;
  bool isSensor = false;
  CollisionFilter filter;
  std::optional<float> radius;
  std::vector<Vector> shape;  // 3 to 8 corners, convex; the object's scale does not apply
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  std::vector<Fixture> fixtures = {Fixture{}};
  float linearDamping = 0;
  float angularDamping = 0;
  bool isBullet = false;
  bool isFixedRotation = false;
  bool isSleepingAllowed = true;
};

struct CollisionEvent {
  enum class Phase { Began, Ended };

  Phase phase;
  DisplayObject& other;
};

struct TouchJointDef {
  float frequency = 5;  // Hz
  float dampingRatio = 0.7F;
  std::optional<float> maxForce;  // by default 1000 times the body's mass
};

// Pulls a point of a body towards a target. It ends with its body.
class TouchJoint : public Owner {
 public:
  TouchJoint(b2MouseJoint& joint, const TouchJointDef& def) : joint_(&joint), def_(def) {}

  void setTarget(Vector target);
  void remove();

 private:
  friend class Body;
  void tune();

  b2MouseJoint* joint_;
  TouchJointDef def_;
};

// Made by PhysicsWorld. Once it or its object is removed, every operation does nothing.
class Body final : public Attachment, public Owner {
 public:
  Body(PhysicsWorld& world, DisplayObject& object, const BodyDef& def);
  ~Body() override { detach(); }

  // Null when the object has no body.
  static Body* of(const DisplayObject& object);

  // Once for each pair of fixtures, after the step.
  Signal<const CollisionEvent&> collision;

  DisplayObject& object() const { return object_; }
  float mass() const;
  void setType(BodyType type);
  void setSensor(bool sensor);
  void setActive(bool active);

  Vector linearVelocity() const;
  void setLinearVelocity(Vector velocity);
  void setAngularVelocity(float degreesPerSecond);
  void setLinearDamping(float damping);

  // At the centre of mass, unless a point is given.
  void applyForce(Vector force, std::optional<Vector> point = {});
  void applyLinearImpulse(Vector impulse, std::optional<Vector> point = {});

  // Takes hold of the body at `point`, which is also the first target.
  Handle<TouchJoint> addTouchJoint(Vector point, const TouchJointDef& def = {});

  // Takes the body out of the world and leaves the object.
  void detach() override;

 private:
  friend class PhysicsWorld;

  void addFixture(const Fixture& fixture);
  void followObject();
  void beforeStep();
  void moveObject();

  PhysicsWorld& world_;
  DisplayObject& object_;
  b2Body* body_ = nullptr;
  std::vector<std::unique_ptr<TouchJoint>> joints_;
  Vector knownPosition_;  // the object's, when body and object last agreed
  float knownRotation_ = 0;
};

}  // namespace jolo
