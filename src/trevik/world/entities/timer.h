// Game timers that end when this entity is reaped. Its namespace tells it from the engine's timer.
#pragma once

#include "services/flow/trigger.h"
#include "trevik/world/entity.h"

namespace jolo::trevik::entities {

class Timer : public Entity {
 public:
  void schedule(std::optional<Millis> delay, std::function<void()> action) {
    app().trigger.create(*this, delay.value_or(SECOND), std::move(action));
  }
};

}  // namespace jolo::trevik::entities
