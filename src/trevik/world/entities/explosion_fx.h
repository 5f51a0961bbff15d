// A burst of puffs at one point, one a frame, which ends by itself.
#pragma once

#include "trevik/world/entities/puff_effect.h"

namespace jolo::trevik {

struct BurstOptions {
  Vector position;
  float size;  // sets both how large the puffs are and how long they last
  Color color;
};

class ExplosionFX : public PuffEffect {
 public:
  explicit ExplosionFX(const BurstOptions& options) : options_(options) {}

  // Hurries the puffs out, and leaves the world a little later.
  virtual void kill();
  void explode();

 protected:
  void handleAdded() override;
  void handleFrame() override;

 private:
  BurstOptions options_;
  Millis duration_ = 0;
  int framesLeft_ = 0;
};

}  // namespace jolo::trevik
