// The four things that a spawner can make.
#pragma once

#include "trevik/world/arena.h"
#include "trevik/world/entities/item_list.h"

namespace jolo::trevik {

// Keeps at most `count` in play; 0 is no limit.
class CountedKind : public SpawnerKind {
 public:
  // Turns 0 into UNLIMITED before storing it, so spawnCondition() needs no special case; a stored
  // 0 would refuse at once, as 0 < 0 is false.
  explicit CountedKind(int count) : limit_(count == 0 ? UNLIMITED : count) {}

  int getCount() const override { return limit_; }
  bool spawnCondition() const override { return made_ < limit_; }
  // Gives a place back: with a limit of 2 and 2 made, spawnCondition() is false, and true again
  // after one call. Call it at most once for each counted entity, or made_ falls short of the
  // number in play.
  void recycleOne() override { --made_; }

 protected:
  // Hands its argument back, so a kind can wrap its whole create call; a null takes no place under
  // the limit.
  Entity* counted(Entity* entity) {
    if (entity) ++made_;
    return entity;
  }

 private:
  int limit_;
  int made_ = 0;
};

class ObstacleSpawner : public CountedKind {
 public:
  ObstacleSpawner(int count, ObstacleOptions options) : CountedKind(count), options_(std::move(options)) {}
  Entity* spawnOne(Arena& arena) override { return counted(&arena.createObstacle(options_)); }

 private:
  ObstacleOptions options_;
};

class PickupSpawner : public CountedKind {
 public:
  PickupSpawner(int count, PickupOptions options) : CountedKind(count), options_(std::move(options)) {}
  // Unlike createObstacle(), this gives a pointer, so the null test in counted() matters here.
  Entity* spawnOne(Arena& arena) override { return counted(arena.createPickup(options_)); }

 private:
  PickupOptions options_;
};

// Faint obstacles that drift behind the game.
class MoteSpawner : public ObstacleSpawner {
 public:
  MoteSpawner(int count, const MoteOptions& options, CollisionFilter filter, Group& layer)
      : ObstacleSpawner(count, {.name = {"mote"},
                                .category = "mote",
                                .filter = filter,
                                .variation = options.variation,
                                .fadeIn = FADE_IN,
                                .placing = {options.group, layer}}) {}

 private:
  // Static, since the base initialiser reads it before this class's own members exist.
  static constexpr FadeIn FADE_IN{.frames = 200, .alpha = 0.3F};
};

// Goes on for as long as the list has items.
class OrbSpawner : public SpawnerKind {
 public:
  OrbSpawner(std::shared_ptr<ItemList> items, OrbOptions options)
      : items_(std::move(items)), options_(std::move(options)) {}

  int getCount() const override { return items_->count(); }
  bool spawnCondition() const override { return !items_->isEmpty(); }
  Entity* spawnOne(Arena& arena) override {
    // Asks again, so that pop() never meets an empty list when a caller skips spawnCondition().
    return items_->isEmpty() ? nullptr : &arena.createOrb(items_->pop(), options_);
  }

 private:
  std::shared_ptr<ItemList> items_;
  OrbOptions options_;
};

}  // namespace jolo::trevik
