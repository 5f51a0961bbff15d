/*
 * Listen for reports that something has left or finished its path, take it out of the world, and
 * give its place or item back for reuse. The condition picks the event once, when the recycler is
 * added.
 */
#include "trevik/world/entities/recyclers.h"

#include "trevik/world/entities/obstacle.h"
#include "trevik/world/entities/orb.h"
#include "trevik/world/world.h"

namespace jolo::trevik {

void ObstacleRecycler::handleAdded() {
  if (options_.condition == RecycleCondition::Path) {
    world()->addListener<ObstacleCompletedPath>(
        *this, [this](const ObstacleCompletedPath& event) { recycle(event.obstacle); });
  } else {
    world()->addListener<ObstacleLeft>(*this, [this](const ObstacleLeft& event) { recycle(event.obstacle); });
  }
}

// Here and below, only the removal that counts hands a place back: the same entity may be reported twice.
void ObstacleRecycler::recycle(Obstacle& obstacle) {
  // An obstacle without an origin came from no spawner and is left alone.
  if (!obstacle.origin || obstacle.origin->spawnerID != spawnerID_) return;
  if (obstacle.leaveWorld() && options_.recycle && spawner_) spawner_->recycleOne();
}

void OrbRecycler::handleAdded() {
  if (condition_ == RecycleCondition::Path) {
    world()->addListener<OrbCompletedPath>(*this, [this](const OrbCompletedPath& event) { recycle(event.orb); });
  } else {
    world()->addListener<OrbLeft>(*this, [this](const OrbLeft& event) { recycle(event.orb); });
  }
}

void OrbRecycler::recycle(Orb& orb) {
  // The order matters: an orb whose item is not on the list never reaches leaveWorld here, and so
  // is not taken out.
  if (items_->contains(orb.item) && orb.leaveWorld()) items_->push(orb.item);
}

void MoteRecycler::handleAdded() {
  world()->addListener<MoteLeft>(*this, [this](const MoteLeft& event) {
    if (event.mote.leaveWorld() && spawner_) spawner_->recycleOne();
  });
}

}  // namespace jolo::trevik
