/*
 * Gives a zone a circular sensor once it is in the world, and turns the sensor's contacts into
 * entries in the host's bodies and releases from them. A zone with a duration also sets a trigger
 * to leave the world by itself.
 */
#include "trevik/world/entities/zone.h"

#include "engine/display/shapes.h"
#include "services/physics/physics.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr Color ZONE_COLOR{0, 0.3F, 0, 0.1F};

}  // namespace

void Zone::handleAdded() {
  BehaviorHost::handleAdded();

  // The body is the circle's, which is no entity, so that a zone reaches no collision handler.
  auto& circle = add<Circle>(options_.radius, ZONE_COLOR);
  circle.setPosition(context().config.centre(options_.x, options_.y));
  const Fixture sensor{.isSensor = true, .radius = options_.radius};
  Body& area = app().physics.addBody(circle, {.type = BodyType::Static, .fixtures = {sensor}});
  area.collision.connect(*this, [this](const CollisionEvent& event) { onContact(event); });

  if (options_.duration) app().trigger.create(*this, *options_.duration, [this] { leaveWorld(); });
}

void Zone::onContact(const CollisionEvent& event) {
  // Null for plain display objects and for entities already dead, so the end of a contact with a
  // removed entity releases nothing here.
  Entity* entity = world()->asEntity(event.other);
  if (!entity) return;
  if (event.phase == CollisionEvent::Phase::Began) {
    entityEntered(*entity);
  } else {
    entityExited(*entity);
  }
}

}  // namespace jolo::trevik
