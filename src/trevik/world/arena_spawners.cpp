// The arena's spawners and recyclers. They stand in the object layer, so that clearing it stops them too.
#include "trevik/world/arena.h"
#include "trevik/world/entities/spawner_kinds.h"
#include "trevik/world/world.h"

namespace jolo::trevik {

// The kind decides what is spawned and the options are handed to the Spawner, which takes over the
// kind.
Spawner& Arena::addSpawner(std::unique_ptr<SpawnerKind> kind, const SpawnerOptions& options) {
  return world_.add(std::make_unique<Spawner>(std::move(kind), options), &objectLayer());
}

Spawner& Arena::createObstacleSpawner(int count, const SpawnerOptions& options, ObstacleOptions obstacle) {
  // Overrides a layer set by the caller. Fixing it now keeps the spawned obstacles in the layer of
  // their spawner, even if setObjectLayer is called before they appear.
  obstacle.placing.layer = objectLayer();
  return addSpawner(std::make_unique<ObstacleSpawner>(count, std::move(obstacle)), options);
}

Spawner& Arena::createPickupSpawner(int count, SpawnerOptions options, PickupOptions pickup) {
  // Forced on, whatever the caller asked for; options is taken by value, so the caller's own copy
  // keeps its setting.
  options.delayFirstSpawn = true;
  pickup.placing.layer = objectLayer();
  return addSpawner(std::make_unique<PickupSpawner>(count, std::move(pickup)), options);
}

// The list is shared, not copied: a caller can give the same one to createOrbRecycler, and both
// then work on the same items.
Spawner& Arena::createOrbSpawner(std::shared_ptr<ItemList> items, const SpawnerOptions& options, OrbOptions orb) {
  orb.placing.layer = objectLayer();
  return addSpawner(std::make_unique<OrbSpawner>(std::move(items), std::move(orb)), options);
}

ObstacleRecycler& Arena::createObstacleRecycler(Spawner& spawner, RecyclerOptions options) {
  return world_.add(std::make_unique<ObstacleRecycler>(spawner, options), &objectLayer());
}

OrbRecycler& Arena::createOrbRecycler(std::shared_ptr<ItemList> items, RecycleCondition condition) {
  return world_.add(std::make_unique<OrbRecycler>(std::move(items), condition), &objectLayer());
}

// Motes are scenery, and go on from round to round: these two stay out of the object layer.
Handle<Spawner> Arena::createMoteSpawner(int count, const SpawnerOptions& options, const MoteOptions& mote) {
  // Callers must test the handle, as a count of 0 gives an empty one. createMoteRecycler accepts
  // an empty handle, so the result can go straight to it.
  if (count == 0) return {};
  auto kind = std::make_unique<MoteSpawner>(count, mote, config_.moteCollisionFilter, world_.view.backFXLayer);
  const auto& variant = world_.data.variants.moteSpawner;
  // A variant, when the game has one, builds the spawner in place of the plain class. Just one arm
  // of the choice runs, so kind is moved once.
  return world_.add(variant ? variant(std::move(kind), options) : std::make_unique<Spawner>(std::move(kind), options));
}

MoteRecycler& Arena::createMoteRecycler(Handle<Spawner> spawner) {
  // No layer is given here, unlike for the other two recyclers.
  return world_.add(std::make_unique<MoteRecycler>(std::move(spawner)));
}

}  // namespace jolo::trevik
