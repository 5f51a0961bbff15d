// Base of everything that a world holds. Its layer owns it; the world decides when it steps and when it goes.
#pragma once

#include "engine/display/group.h"
#include "engine/physics/body.h"
#include "services/services.h"

namespace jolo::trevik {

class Arena;
class Ball;
class Context;
class World;

// Only the amount is known when no ball struck.
struct Damage {
  float amount = 0;
  Ball* ball = nullptr;
  std::optional<int> playerNum;
  std::optional<std::string> ballType;
};

// What a spawner writes on the entities that it makes.
struct Origin {
  std::string spawnerID;
  Millis creationTime;  // on the model's clock
  int index;
};

class Entity : public Group {
 public:
  ~Entity() override;

  // From 1; 0 once reaped.
  int entityID() const { return id_; }
  // Empty once removed.
  const std::string& category() const { return category_; }
  // Null once reaped.
  World* world() const { return world_; }
  bool isDead() const { return state_ == State::Dead; }
  // The way to go: unlike `remove`, it lets groups, zones and the entity's own `handleRemoved` know.
  bool leaveWorld();

  // Null without one.
  Body* body() const { return Body::of(*this); }
  Vector velocity() const { return body() ? body()->linearVelocity() : Vector(); }
  float mass() const { return body() ? body()->mass() : 0; }

  virtual bool isBall() const { return false; }
  virtual bool isGhost() const { return false; }
  virtual void applyDamage(const Damage& /*damage*/) {}
  virtual void completedPath() {}

  // Notes that spawners and behaviours leave.
  std::optional<Origin> origin;
  Handle<TouchJoint> pathJoint;
  std::optional<float> pathAngle;  // degrees: the path's heading where the entity joined it
  bool markedByDamageModifier = false;

 protected:
  virtual void handleAdded() {}
  virtual void handleFrame() {}
  // At the frame step after its removal. Its body has just gone; its pictures, timers and tweens go next.
  virtual void handleRemoved() {}
  // Whether it keeps its body and stays on the screen even then.
  virtual bool staysWhenReaped() const { return false; }

  // From `handleAdded` to `handleRemoved`.
  Services& app() const;
  Context& context() const;
  Arena& arena() const;

  // Pops up from nothing.
  void growIn(float fullScale);

 private:
  friend class World;
  enum class State { Outside, Live, Leaving, Dead };

  World* world_ = nullptr;
  std::string category_;
  int id_ = 0;
  State state_ = State::Outside;
};

}  // namespace jolo::trevik
