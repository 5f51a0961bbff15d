/*
 * Runs the behaviours on the bodies in the order in which they were added, once a frame. Empty
 * handles are dropped first, so behaviours meet only living entries.
 */
#include "trevik/world/entities/behavior_host.h"

#include "trevik/world/world.h"

namespace jolo::trevik {

void BehaviorHost::addBehavior(std::shared_ptr<Behavior> behavior) {
  behavior->handleAddedToGroup(*this);
  behaviors_.push_back(std::move(behavior));
}

void BehaviorHost::handleAdded() {
  world()->addListener<EntityRemoved>(*this, [this](const EntityRemoved& event) { release(event.entity); });
}

void BehaviorHost::handleFrame() {
  std::erase_if(bodies_, [](const auto& entry) { return !entry.second; });
  const BehaviorContext frame{.time = world()->model.clock.getTime(), .affectObjectsOnPaths = affectObjectsOnPaths_};
  // By index: what a behaviour sets off may add another.
  for (size_t index = 0; index < behaviors_.size(); ++index) behaviors_[index]->update(bodies_, frame);
}

// Called for any entity that leaves the world; one that is not in the set returns early, so
// behaviours hear only of their own bodies.
void BehaviorHost::release(Entity& body) {
  if (std::erase_if(bodies_, [&](const auto& entry) { return entry.second.get() == &body; }) == 0) return;
  for (const auto& behavior : behaviors_) behavior->removeBody(body);
}

}  // namespace jolo::trevik
