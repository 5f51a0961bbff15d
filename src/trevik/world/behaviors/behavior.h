// Something that acts on a set of bodies once a frame. It never runs by itself: a group or a zone hosts it.
#pragma once

#include "trevik/world/entity.h"
#include "trevik/world/walk.h"

namespace jolo::trevik {

class BehaviorHost;

// By place, from 1. The others keep their places when one leaves.
using Bodies = std::map<int, Handle<Entity>>;

struct BehaviorContext {
  Millis time = 0;  // on the model's clock
  bool affectObjectsOnPaths = false;
  bool ignoreBalls = false;
  int index = 1;
  int count = 1;
  std::optional<Millis> timeOffset;  // when a spawned body was made
};

class Behavior {
 public:
  virtual ~Behavior() = default;

  virtual void handleAddedToGroup(BehaviorHost& /*host*/) {}
  virtual void removeBody(Entity& /*body*/) {}

  // Acting on one body may take any of them out of the set.
  void update(const Bodies& bodies, BehaviorContext context) {
    context.count = static_cast<int>(bodies.size());
    walk(bodies, [&](int place, const Handle<Entity>& body) {
      context.index = place;
      if (body) updateOne(*body, context);
    });
  }

  virtual void updateOne(Entity& body, const BehaviorContext& context) = 0;
};

}  // namespace jolo::trevik
