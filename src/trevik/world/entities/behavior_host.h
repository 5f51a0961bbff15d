// Base of the entities that run behaviours on a set of bodies. A body that leaves the world leaves the set.
#pragma once

#include "trevik/world/behaviors/behavior.h"

namespace jolo::trevik {

class BehaviorHost : public Entity {
 public:
  void addBehavior(std::shared_ptr<Behavior> behavior);

 protected:
  explicit BehaviorHost(bool affectObjectsOnPaths = false) : affectObjectsOnPaths_(affectObjectsOnPaths) {}

  void handleAdded() override;
  void handleFrame() override;
  void release(Entity& body);

  Bodies bodies_;

 private:
  std::vector<std::shared_ptr<Behavior>> behaviors_;
  bool affectObjectsOnPaths_;
};

}  // namespace jolo::trevik
