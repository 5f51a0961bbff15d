/*
 * Decides when to ask its kind for an entity, then stamps and places what it gets. Once added, and
 * after any delay, it makes the first batch if asked to. Without a rate it then leaves; with one,
 * each try schedules the next.
 */
#include "trevik/world/entities/spawner.h"

#include <stdexcept>

#include "base/random.h"
#include "trevik/world/arena.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr int ID_RANGE = 50000;
constexpr Vector OUTSIDE{-100, -100};

}  // namespace

Spawner::Spawner(std::unique_ptr<SpawnerKind> kind, SpawnerOptions options)
    : kind_(std::move(kind)), options_(std::move(options)) {
  // The negated test also refuses NaN, which a test for 0 or less would let through.
  if (options_.rate && !(*options_.rate > 0)) throw std::invalid_argument("a spawner's rate must be above 0");
  if (options_.initiallySpawnAll) requireLimit();
}

void Spawner::requireLimit() const {
  if (kind_->getCount() >= SpawnerKind::UNLIMITED)
    throw std::invalid_argument("a spawner without a limit cannot make a first batch");
}

void Spawner::handleAdded() {
  // ObstacleRecycler copies this ID in its constructor, so the spawner must be added before its
  // recycler is made.
  spawnerID_ = fmt::format("{}{}", world()->model.clock.getTime(), app().random(ID_RANGE));
  if (options_.rate) supply_ = arena().createTimer();
  if (!options_.delay) return begin();
  app().trigger.create(*this, *options_.delay, [this] {
    if (!isDead()) begin();
  });
}

void Spawner::handleRemoved() {
  if (supply_) supply_->leaveWorld();
}

void Spawner::begin() {
  if (options_.initiallySpawnAll) spawnAll();
  if (!options_.rate) {
    leaveWorld();
  } else if (options_.delayFirstSpawn) {
    schedule();
  } else {
    conditionalSpawn();
  }
}

void Spawner::spawnAll() {
  // The constructor checks only when initiallySpawnAll is set, but this method is public and can
  // be called without it.
  requireLimit();
  for (int index = 1, count = kind_->getCount(); index <= count; ++index) spawn(index);
}

Entity* Spawner::spawn(int index) {
  Entity* made = isDead() ? nullptr : kind_->spawnOne(arena());
  if (!made) return nullptr;

  const Millis now = world()->model.clock.getTime();
  made->origin = {spawnerID_, now, index};
  if (options_.layout) {
    options_.layout->updateOne(*made, {.time = now, .index = index, .count = kind_->getCount()});
  } else {
    made->setPosition(OUTSIDE);
  }
  return made;
}

void Spawner::conditionalSpawn() {
  // A try that makes nothing still schedules the next, so a place handed back later gets filled.
  if (kind_->spawnCondition()) spawn();
  schedule();
}

// The timer is an entity of its own, and can outlast the spawner by a frame.
void Spawner::schedule() {
  // Without a rate there is no timer, so this also guards the use of the rate below.
  if (!supply_) return;
  supply_->schedule(SECOND / *options_.rate, [self = Handle<Spawner>(*this)] {
    if (self) self->conditionalSpawn();
  });
}

}  // namespace jolo::trevik
