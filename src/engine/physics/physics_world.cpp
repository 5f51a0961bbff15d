/*
 * Runs the Box2D world and reports its contacts. A step first lets the bodies take over changes to
 * their objects, then simulates, moves the objects, and delivers the gathered contacts last, when
 * listeners may add and remove bodies again. Bodies are found through Box2D's own list and the
 * pointer in their user data.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/units.h"

namespace jolo {
namespace {

constexpr Vector EARTH_GRAVITY{0, 9.8F};
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Null for the ground, which has no Body. It has no fixtures either, so no contact leads to it.
Body* bodyOf(b2Body& body) {
  return reinterpret_cast<Body*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Gathers what happens during a step, when nothing may be changed, and tells the listeners after it.
class PhysicsWorld::Contacts : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { gather(*contact, CollisionEvent::Phase::Began); }
  void EndContact(b2Contact* contact) override { gather(*contact, CollisionEvent::Phase::Ended); }
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    // A contact has one or two points and the stronger one counts, so 0.4 and 0.6 give 0.6.
    gather(*contact, std::nullopt,
           *std::max_element(impulse->normalImpulses, impulse->normalImpulses + impulse->count));
  }

  void deliver(PhysicsWorld& world) {
    // The list is emptied first. A listener that removes a body can end contacts, and those are
    // gathered for the next delivery instead of growing the list under the loop.
    for (const auto& [a, b, phase, force] : std::exchange(gathered_, {})) {
      if (!a || !b) continue;
      if (!phase) {
        world.postCollision.emit({a->object(), b->object(), force});
        continue;
      }
      // Both hear of it even if the first removes itself: its object's storage outlasts the event.
      DisplayObject& first = a->object();
      a->collision.emit({*phase, b->object()});
      if (b) b->collision.emit({*phase, first});
      if (a && b) world.collision.emit({*phase, first, b->object()});
    }
  }

 private:
  // Handles, since a body can go between the gathering and the delivery.
  struct Contact {
    Handle<Body> a;
    Handle<Body> b;
    std::optional<CollisionEvent::Phase> phase;  // none: the contact has been resolved
    float force;
  };

  void gather(b2Contact& contact, std::optional<CollisionEvent::Phase> phase, float force = 0) {
    gathered_.push_back(
        {*bodyOf(*contact.GetFixtureA()->GetBody()), *bodyOf(*contact.GetFixtureB()->GetBody()), phase, force});
  }

  std::vector<Contact> gathered_;
};

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(toSI(EARTH_GRAVITY))) {
  const b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  // The world keeps a bare pointer to the listener, so contacts_ is declared before world_ and
  // destroyed after it.
  world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() = default;

Body& PhysicsWorld::addBody(DisplayObject& object, const BodyDef& def) {
  auto body = std::make_unique<Body>(*this, object, def);
  // If a fixture throws, the new body is destroyed here and the object still has its old one.
  for (const Fixture& fixture : def.fixtures) body->addFixture(fixture);
  Body& added = *body;
  object.attach(std::move(body));
  // Box2D tests a contact only while one of its two bodies is awake, and a static one never is.
  if (def.type == BodyType::Static && std::ranges::any_of(def.fixtures, &Fixture::isSensor)) wakeAll();
  return added;
}

void PhysicsWorld::removeBody(DisplayObject& object) {
  if (Body* body = Body::of(object)) body->detach();
}

void PhysicsWorld::setGravity(Vector gravity) {
  world_->SetGravity(toSI(gravity));
  // A sleeping body ignores gravity and would stay where it hangs.
  wakeAll();
}

void PhysicsWorld::wakeAll() {
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void PhysicsWorld::stop() {
  running_ = false;
  setGravity(EARTH_GRAVITY);
}

void PhysicsWorld::step(Millis elapsed) {
  if (!running_) return;
  const auto eachBody = [this](void (Body::*operation)()) {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
      if (body != ground_) (bodyOf(*body)->*operation)();
    }
  };
  eachBody(&Body::beforeStep);
  world_->Step(static_cast<float>(elapsed / SECOND), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  eachBody(&Body::moveObject);
  contacts_->deliver(*this);
}

}  // namespace jolo
