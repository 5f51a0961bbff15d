/*
 * Forwards an entity's requests to its world through world_, which World::enrol() sets and
 * World::forget() clears.
 */
#include "trevik/world/entity.h"

#include "services/flow/tween.h"
#include "trevik/world/world.h"

namespace jolo::trevik {

Entity::~Entity() {
  // Reaping has already cleared world_, so this serves an entity destroyed without it; otherwise
  // the world's maps would keep a dangling pointer.
  if (world_) world_->forget(*this);
}

bool Entity::leaveWorld() {
  return world_ && world_->remove(*this);
}

Services& Entity::app() const {
  return context().app;
}

Context& Entity::context() const {
  return world_->context;
}

Arena& Entity::arena() const {
  return world_->arena();
}

void Entity::growIn(float fullScale) {
  constexpr float SPECK = 0.01F;
  setScale(SPECK);
  app().tween.create(*this,
                     {.time = context().config.BODY_TWEEN_IN_TIME, .scale = fullScale, .transition = easing::outBack});
}

}  // namespace jolo::trevik
