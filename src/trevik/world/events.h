// What the entities of one world tell each other.
#pragma once

namespace jolo::trevik {

class Entity;
class Obstacle;
class Orb;

struct EntityAdded {
  Entity& entity;
};
// It is still in its category.
struct EntityRemoved {
  Entity& entity;
};

// It has been destroyed.
struct ObstacleLeft {
  Obstacle& obstacle;
};
struct ObstacleCompletedPath {
  Obstacle& obstacle;
};
struct OrbCompletedPath {
  Orb& orb;
};

// The game sends these two, when one leaves its field.
struct OrbLeft {
  Orb& orb;
};
struct MoteLeft {
  Entity& mote;
};

}  // namespace jolo::trevik
