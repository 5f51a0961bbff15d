// The one physics world. It stands still until it is started.
#pragma once

#include <memory>

#include "engine/physics/body.h"

class b2World;

namespace jolo {

struct GlobalCollisionEvent {
  CollisionEvent::Phase phase;
  DisplayObject& object1;
  DisplayObject& object2;
};

struct PostCollisionEvent {
  DisplayObject& object1;
  DisplayObject& object2;
  float force;  // the normal impulse, in newton seconds
};

class PhysicsWorld {
 public:
  static constexpr float UNITS_PER_METRE = 30;

  PhysicsWorld();
  ~PhysicsWorld();

  // Every contact, after its two bodies have heard of it and only if both are still there.
  Signal<const GlobalCollisionEvent&> collision;
  // After the step, for every solid contact that it resolved.
  Signal<const PostCollisionEvent&> postCollision;

  // Replaces the object's old body. Throws std::invalid_argument for a fixture without an area.
  Body& addBody(DisplayObject& object, const BodyDef& def = {});
  void removeBody(DisplayObject& object);

  // Metres per second squared; y grows downward.
  void setGravity(Vector gravity);

  void start() { running_ = true; }
  void pause() { running_ = false; }
  // Also brings back the earth's gravity.
  void stop();
  bool isRunning() const { return running_; }

  // The engine's side.
  void step(Millis elapsed);

 private:
  friend class Body;
  class Contacts;

  void wakeAll();

  std::unique_ptr<Contacts> contacts_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_;  // the far end of every touch joint
  bool running_ = false;
};

}  // namespace jolo
