// Take out what has left the game and hand its place back, so that a spawner makes another.
#pragma once

#include "trevik/world/entities/item_list.h"
#include "trevik/world/entities/spawner.h"

namespace jolo::trevik {

class Obstacle;
class Orb;

enum class RecycleCondition {
  Left,
  Path,  // it has reached the end of an open path
};

struct RecyclerOptions {
  RecycleCondition condition = RecycleCondition::Left;
  bool recycle = false;  // without it the field empties
};

// Only for the obstacles of its own spawner.
class ObstacleRecycler : public Entity {
 public:
  ObstacleRecycler(Spawner& spawner, RecyclerOptions options)
      : spawner_(spawner), spawnerID_(spawner.ID()), options_(options) {}

 private:
  void handleAdded() override;
  void recycle(Obstacle& obstacle);

  Handle<Spawner> spawner_;
  std::string spawnerID_;  // a spawner without a rate leaves long before its obstacles do
  RecyclerOptions options_;
};

class OrbRecycler : public Entity {
 public:
  OrbRecycler(std::shared_ptr<ItemList> items, RecycleCondition condition)
      : items_(std::move(items)), condition_(condition) {}

 private:
  void handleAdded() override;
  void recycle(Orb& orb);

  std::shared_ptr<ItemList> items_;
  RecycleCondition condition_;
};

// For every mote, whichever spawner made it.
class MoteRecycler : public Entity {
 public:
  explicit MoteRecycler(Handle<Spawner> spawner) : spawner_(std::move(spawner)) {}

 private:
  void handleAdded() override;

  Handle<Spawner> spawner_;
};

}  // namespace jolo::trevik
