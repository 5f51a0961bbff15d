// A body from the game's table. One with health cracks under hits and then bursts. Pickups, holes and motes are these
// too.
#pragma once

#include "trevik/graphics/composite_factory.h"
#include "trevik/world/entities/placing.h"
#include "trevik/world/entity.h"

namespace jolo::trevik {

class ExplosionFX;

struct FadeIn {
  int frames;
  float alpha;
};

struct ObstacleOptions {
  std::vector<std::string> name;  // of a body row; of several, one is drawn
  std::string category = "obstacle";
  float scale = 1;
  std::optional<CollisionFilter> filter;  // by default the obstacles'
  std::optional<CompositeDef> def;        // in place of the row's own look
  std::optional<Variation> variation;
  std::optional<FadeIn> fadeIn;
  Placing placing;
};

class Obstacle : public Entity {
 public:
  // Throws std::invalid_argument without a name.
  explicit Obstacle(ObstacleOptions options);

  void applyDamage(const Damage& hit) override;
  void completedPath() override;
  const std::string& name() const { return name_; }

  std::optional<float> health;  // none: it cannot be destroyed
  std::optional<float> maxHealth;
  float damage = 0;               // for the game's use
  Handle<ExplosionFX> explosion;  // the game may hang one here, to end with the obstacle
  std::string pickupType;
  float value = 0;

 private:
  void handleAdded() override;
  void handleFrame() override;
  void handleRemoved() override;

  CompositeDef usualLook() const;
  void playSound(const std::string& name);
  void showExplosion();
  void burst(const Damage& hit);

  ObstacleOptions options_;
  std::string name_;
  BodyRecord row_;
  Handle<Composite> look_;
  int fade_ = 0;  // frames of the fade-in so far
};

}  // namespace jolo::trevik
