// A circle whose behaviours act on whatever entities are inside it.
#pragma once

#include "trevik/world/entities/behavior_host.h"

namespace jolo::trevik {

struct ZoneOptions {
  std::optional<float> x;  // by default the middle of the play area
  std::optional<float> y;
  float radius = 100;
  std::optional<Millis> duration;
  bool affectObjectsOnPaths = false;
};

class Zone : public BehaviorHost {
 public:
  explicit Zone(const ZoneOptions& options) : BehaviorHost(options.affectObjectsOnPaths), options_(options) {}

  // By entity id.
  const Bodies& getEntities() const { return bodies_; }
  void entityEntered(Entity& entity) { bodies_[entity.entityID()] = entity; }
  void entityExited(Entity& entity) { release(entity); }

 private:
  void handleAdded() override;
  void onContact(const CollisionEvent& event);

  ZoneOptions options_;
};

}  // namespace jolo::trevik
