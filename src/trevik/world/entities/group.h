// A set of bodies, chosen by the game, that share behaviours. Its namespace tells it from the display group.
#pragma once

#include "trevik/world/entities/behavior_host.h"

namespace jolo::trevik::entities {

class Group : public BehaviorHost {
 public:
  // It takes the place after the last one that is taken.
  void addBody(Entity& body) { bodies_.emplace(bodies_.empty() ? 1 : bodies_.rbegin()->first + 1, body); }
  void addBodies(const std::vector<Entity*>& bodies) {
    for (Entity* body : bodies) addBody(*body);
  }

  const Bodies& getBodies() const { return bodies_; }
  // Gaps do not count.
  int getBodyCount() const { return static_cast<int>(bodies_.size()); }
};

}  // namespace jolo::trevik::entities
