// Makes entities of one kind: a first batch, a steady supply, or both. It owns the timing and the placing.
#pragma once

#include "trevik/world/behaviors/layout_behavior.h"
#include "trevik/world/entities/timer.h"

namespace jolo::trevik {

struct SpawnerOptions {
  std::optional<double> rate;  // tries a second; without it the spawner leaves after its first batch
  std::optional<Millis> delay;
  bool initiallySpawnAll = false;
  bool delayFirstSpawn = false;            // by one period
  std::shared_ptr<LayoutBehavior> layout;  // without it, what is made waits outside the field
};

// What a spawner makes, and how many.
class SpawnerKind {
 public:
  static constexpr int UNLIMITED = 9999999;

  virtual ~SpawnerKind() = default;

  virtual int getCount() const = 0;
  virtual bool spawnCondition() const = 0;
  // Null when there is none to be had just now.
  virtual Entity* spawnOne(Arena& arena) = 0;
  virtual void recycleOne() {}
};

class Spawner : public Entity {
 public:
  // Throws std::invalid_argument for a first batch without a limit, and for a rate that is not above 0.
  Spawner(std::unique_ptr<SpawnerKind> kind, SpawnerOptions options);

  // What it makes carries this in its origin.
  const std::string& ID() const { return spawnerID_; }

  virtual void begin();
  void spawnAll();
  // Null when nothing was made.
  virtual Entity* spawn(int index = 1);
  // Hands a place back, for the supply to fill.
  void recycleOne() { kind_->recycleOne(); }

 protected:
  void handleAdded() override;
  void handleRemoved() override;
  virtual void conditionalSpawn();
  virtual void schedule();

 private:
  void requireLimit() const;

  std::unique_ptr<SpawnerKind> kind_;
  SpawnerOptions options_;
  std::string spawnerID_;
  Handle<entities::Timer> supply_;
};

}  // namespace jolo::trevik
