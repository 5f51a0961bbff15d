/*
 * Keeps a Box2D body and a display object in agreement. Before a step, followObject carries over
 * what other code did to the object; after it, moveObject writes the body's result back, and the
 * known position and rotation tell the two sources of change apart. The Box2D body sits at the
 * object's centre, and lengths become metres on the way in.
 */
#include "engine/physics/body.h"

#include <stdexcept>

#include "base/math.h"
#include "engine/physics/units.h"

namespace jolo {
namespace {

constexpr float DEFAULT_FORCE_PER_KILOGRAM = 1000;

b2BodyType toBox2D(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_dynamicBody;
  }
}

Vector centreOf(const DisplayObject& object) {
  return object.transform().apply(object.localCentre());
}

std::vector<Vector> cornersOf(const DisplayObject& object) {
  const Vector half = object.localBounds().size() / 2;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

// Box2D stops the program for a polygon without an area.
b2PolygonShape makePolygon(const std::vector<Vector>& corners) {
  constexpr float SMALLEST_AREA = 0.25F;
  float twiceArea = 0;
  std::vector<b2Vec2> points;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Each term is the cross product of two neighbouring corners, and the modulo closes the ring.
    // A 60 by 40 box sums to 4800, twice its area, with a sign that depends on the winding.
    twiceArea += corners[i].getPerpendicular().dotProduct(corners[(i + 1) % corners.size()]);
    points.push_back(toMetres(corners[i]));
  }
  // Fewer than 3 corners need no test of their own, because their terms cancel out to zero. The
  // negated comparison also refuses a NaN, which a plain less-than would let through.
  if (corners.size() > b2_maxPolygonVertices || !(std::abs(twiceArea) >= 2 * SMALLEST_AREA)) {
    throw std::invalid_argument("a fixture needs 3 to 8 corners round an area");
  }
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  return polygon;
}

}  // namespace

void TouchJoint::setTarget(Vector target) {
  if (alive()) joint_->SetTarget(toMetres(target));
}

void TouchJoint::remove() {
  if (!alive()) return;
  expire();
  joint_->GetBodyB()->GetWorld()->DestroyJoint(joint_);
}

// The spring depends on the body's mass, which changes with its type.
void TouchJoint::tune() {
  float stiffness = 0;
  float damping = 0;
  // The ground has no mass, so the body's alone counts. For 1 kg at 5 Hz and a ratio of 0.7 this
  // gives a stiffness of about 987 and a damping of about 44.
  b2LinearStiffness(stiffness, damping, def_.frequency, def_.dampingRatio, joint_->GetBodyA(), joint_->GetBodyB());
  joint_->SetStiffness(stiffness);
  joint_->SetDamping(damping);
  joint_->SetMaxForce(def_.maxForce.value_or(DEFAULT_FORCE_PER_KILOGRAM * joint_->GetBodyB()->GetMass()));
}

Body::Body(PhysicsWorld& world, DisplayObject& object, const BodyDef& def)
    : world_(world), object_(object), knownPosition_(object.position()), knownRotation_(object.rotation()) {
  b2BodyDef body;
  body.type = toBox2D(def.type);
  body.position = toMetres(centreOf(object));
  body.angle = object.rotation() / RAD2DEG;
  body.linearDamping = def.linearDamping;
  body.angularDamping = def.angularDamping;
  body.bullet = def.isBullet;
  body.fixedRotation = def.isFixedRotation;
  body.allowSleep = def.isSleepingAllowed;
  body.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.world_->CreateBody(&body);
}

Body* Body::of(const DisplayObject& object) {
  auto* body = dynamic_cast<Body*>(object.attachment());
  // A detached body may still hang on its object, so being attached is not enough.
  return body && body->alive() ? body : nullptr;
}

void Body::addFixture(const Fixture& fixture) {
  // The definition only points to a shape, so both live out here until CreateFixture has copied
  // the one in use.
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (fixture.radius) {
    if (!(*fixture.radius > 0)) throw std::invalid_argument("a circle fixture needs a radius");
    circle.m_radius = *fixture.radius / PhysicsWorld::UNITS_PER_METRE;
    def.shape = &circle;
  } else {
    polygon = makePolygon(fixture.shape.empty() ? cornersOf(object_) : fixture.shape);
    def.shape = &polygon;
  }
  def.density = fixture.density;
  def.friction = fixture.friction;
  def.restitution = fixture.bounce;
  def.isSensor = fixture.isSensor;
  def.filter.categoryBits = fixture.filter.categoryBits;
  def.filter.maskBits = fixture.filter.maskBits;
  body_->CreateFixture(&def);
}

void Body::detach() {
  if (!body_) return;
  expire();
  // DestroyBody would destroy the joints along with the body and leave each joint_ dangling, so
  // they go first.
  for (const auto& joint : joints_) joint->remove();
  world_.world_->DestroyBody(std::exchange(body_, nullptr));
}

float Body::mass() const {
  return body_ ? body_->GetMass() : 0;
}

void Body::setType(BodyType type) {
  if (body_) body_->SetType(toBox2D(type));
}

void Body::setSensor(bool sensor) {
  if (!body_) return;
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->SetSensor(sensor);
}

void Body::setActive(bool active) {
  if (body_) body_->SetEnabled(active);
}

Vector Body::linearVelocity() const {
  return body_ ? toUnits(body_->GetLinearVelocity()) : Vector();
}

void Body::setLinearVelocity(Vector velocity) {
  if (body_) body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond / RAD2DEG);
}

void Body::setLinearDamping(float damping) {
  if (body_) body_->SetLinearDamping(damping);
}

void Body::applyForce(Vector force, std::optional<Vector> point) {
  if (!body_) return;
  // An object moved since the last step takes its body along first, or the point would act on the
  // body's old place.
  followObject();
  body_->ApplyForce(toSI(force), point ? toMetres(*point) : body_->GetWorldCenter(), true);
}

void Body::applyLinearImpulse(Vector impulse, std::optional<Vector> point) {
  if (!body_) return;
  followObject();
  body_->ApplyLinearImpulse(toSI(impulse), point ? toMetres(*point) : body_->GetWorldCenter(), true);
}

Handle<TouchJoint> Body::addTouchJoint(Vector point, const TouchJointDef& def) {
  if (!body_) return {};
  followObject();
  b2MouseJointDef joint;
  joint.bodyA = world_.ground_;
  joint.bodyB = body_;
  joint.target = toMetres(point);
  body_->SetAwake(true);
  std::erase_if(joints_, [](const auto& old) { return !old->alive(); });
  // The joint starts without stiffness or force; beforeStep tunes it before the first step that
  // uses it.
  auto* made = static_cast<b2MouseJoint*>(world_.world_->CreateJoint(&joint));
  return *joints_.emplace_back(std::make_unique<TouchJoint>(*made, def));
}

void Body::followObject() {
  // The known values are copies of the object's own, so any difference, however small, means that
  // other code moved it. Callers make sure that body_ is set.
  if (object_.position() == knownPosition_ && object_.rotation() == knownRotation_) return;
  knownPosition_ = object_.position();
  knownRotation_ = object_.rotation();
  body_->SetTransform(toMetres(centreOf(object_)), knownRotation_ / RAD2DEG);
  body_->SetAwake(true);
}

void Body::beforeStep() {
  followObject();
  for (const auto& joint : joints_) {
    if (joint->alive()) joint->tune();
  }
}

void Body::moveObject() {
  if (body_->GetType() == b2_staticBody) return;
  // Turning comes first, since it can shift the centre when the object turns about another point.
  // The move then covers what is left: with the centre at 97 and the body at 100, it adds 3.
  object_.setRotation(body_->GetAngle() * RAD2DEG);
  object_.moveBy(toUnits(body_->GetPosition()) - centreOf(object_));
  // Read back from the object, rounding included, so that the next followObject sees no change.
  knownPosition_ = object_.position();
  knownRotation_ = object_.rotation();
}

}  // namespace jolo
