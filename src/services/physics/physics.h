// The physics world with a pause depth: it runs only when every pause has been answered by a start.
#pragma once

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace jolo {

class Physics {
 public:
  explicit Physics(PhysicsWorld& world) : world_(world) {}

  void pause() {
    if (++semaphore_ == 1) world_.pause();
  }
  void start() {
    semaphore_ = std::max(0, semaphore_ - 1);
    if (semaphore_ == 0) world_.start();
  }
  // Acts only on a paused world.
  void stop() {
    if (std::exchange(semaphore_, 0) > 0) world_.stop();
  }
  void reset() { semaphore_ = 0; }
  int semaphore() const { return semaphore_; }

  Body& addBody(DisplayObject& object, const BodyDef& def = {}) { return world_.addBody(object, def); }
  void removeBody(DisplayObject& object) { world_.removeBody(object); }
  void setGravity(Vector gravity) { world_.setGravity(gravity); }
  Signal<const GlobalCollisionEvent&>& collision() { return world_.collision; }
  Signal<const PostCollisionEvent&>& postCollision() { return world_.postCollision; }

 private:
  PhysicsWorld& world_;
  int semaphore_ = 0;
};

}  // namespace jolo
