// The puffs that a moving ball leaves behind it.
#pragma once

#include "trevik/world/entities/puff_effect.h"

namespace jolo::trevik {

struct TrailOptions {
  Color color;
  std::optional<Millis> trailTime;  // how long it lingers if it is killed before its first puff
  float scale = 0.2F;
};

class TrailFX : public PuffEffect {
 public:
  TrailFX(Entity& ball, const TrailOptions& options) : ball_(ball), options_(options) {}

  // Leaves the world once the puffs that are out have faded.
  virtual void kill();
  void explode();

 protected:
  void handleFrame() override;

 private:
  Handle<Entity> ball_;
  TrailOptions options_;
  int frame_ = 0;
};

}  // namespace jolo::trevik
