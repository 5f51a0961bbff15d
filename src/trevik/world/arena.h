// The factory of a world: it builds each kind of game object straight into its layer and its category.
#pragma once

#include "trevik/world/behaviors/force_behavior.h"
#include "trevik/world/behaviors/modifier_behavior.h"
#include "trevik/world/behaviors/path_behavior.h"
#include "trevik/world/entities/flinger.h"
#include "trevik/world/entities/group.h"
#include "trevik/world/entities/launcher.h"
#include "trevik/world/entities/obstacle.h"
#include "trevik/world/entities/orb.h"
#include "trevik/world/entities/recyclers.h"
#include "trevik/world/entities/walls.h"
#include "trevik/world/entities/zone.h"

namespace jolo::trevik {

struct BallOptions {
  std::string ballType = BallType::DUDE;
  int playerNum = 1;
  bool noMinSpeed = false;
};

struct PickupOptions {
  float value = 0;
  float scale = 1;
  std::optional<CollisionFilter> filter;  // by default the pickups'
  std::optional<FadeIn> fadeIn;
  Placing placing;
};

struct HoleOptions {
  std::optional<float> x;  // by default the middle of the play area
  std::optional<float> y;
  float scale = 1;  // of the body row "hole", which sets the size
  Placing placing;
};

struct MoteOptions {
  Handle<entities::Group> group;
  std::optional<Variation> variation;
};

struct ArenaWallOptions {
  WallSides sides{true, true, true, true};
  std::optional<Rect> bounds;
  bool isSensor = false;
  std::string category = "wall";
  bool closed = false;                    // picks the filter...
  std::optional<CollisionFilter> filter;  // ...unless one is given
  float density = 1;
  float friction = 0.5F;
  float bounce = 0.5F;
};

struct EdgeOptions {
  float fringe = 10;  // how far outside the play area
  WallSides sides{true, true, true, true};
};

struct ExplosionOptions {
  std::optional<float> x;  // by default the middle of the play area
  std::optional<float> y;
  float force = -100;
  float radius = 80;
  bool scaled = false;
  float angleJitter = 0;
};

class Arena {
 public:
  explicit Arena(World& world);

  // Where obstacles and orbs go; the game layer until one is set.
  void setObjectLayer(Group& layer) { objectLayer_ = layer; }
  void removeObjectsFromLayer(Group& layer);

  // Throws std::invalid_argument for a type that the game's table lacks.
  Ball& createBall(const BallOptions& options = {});
  Launcher& createLauncher(const LauncherOptions& options = {});
  Flinger& createFlinger(const LauncherOptions& options = {});

  Obstacle& createObstacle(const ObstacleOptions& options);
  std::vector<Obstacle*> createObstacles(int count, const ObstacleOptions& options,
                                         const std::shared_ptr<LayoutBehavior>& layout = {});
  // Null when the model offers none.
  Obstacle* createPickup(const PickupOptions& options = {});
  void createHole(const HoleOptions& options = {});
  Orb& createOrb(const Item& item, const OrbOptions& options = {});
  std::vector<Orb*> createOrbs(const std::vector<Item>& items, const OrbOptions& options = {});

  Walls& createWalls(const ArenaWallOptions& options = {});
  // Sensors that tell when something has left the play area.
  Walls& createEdges(const EdgeOptions& options = {});

  entities::Group& createGroup(const std::vector<Entity*>& bodies = {});
  Zone& createZone(const ZoneOptions& options = {});
  entities::Timer& createTimer();
  // For half a second it pushes whatever is in reach, and hurts it once.
  void createExplosion(const ExplosionOptions& options = {});

  // Behaviours are no entities: hand them to a group, a zone or a spawner of this world.
  std::shared_ptr<PathBehavior> createPath(PathType type, const PathBehaviorOptions& options = {});
  std::shared_ptr<LayoutBehavior> createLayout(LayoutType type, const LayoutOptions& options = {});
  std::shared_ptr<LayoutBehavior> createLayout(const LayoutFactory& factory, const LayoutOptions& options = {});
  std::shared_ptr<ForceBehavior> createForce(ForceType type, const ForceOptions& options = {});
  std::shared_ptr<ModifierBehavior> createModifier(ModifierType type, const ModifierOptions& options = {});

  // A count of 0 is no limit, but for motes it is no spawner.
  Spawner& createObstacleSpawner(int count, const SpawnerOptions& options, ObstacleOptions obstacle);
  Spawner& createPickupSpawner(int count, SpawnerOptions options, PickupOptions pickup = {});
  Spawner& createOrbSpawner(std::shared_ptr<ItemList> items, const SpawnerOptions& options, OrbOptions orb = {});
  Handle<Spawner> createMoteSpawner(int count, const SpawnerOptions& options, const MoteOptions& mote = {});

  ObstacleRecycler& createObstacleRecycler(Spawner& spawner, RecyclerOptions options = {});
  OrbRecycler& createOrbRecycler(std::shared_ptr<ItemList> items, RecycleCondition condition = RecycleCondition::Left);
  MoteRecycler& createMoteRecycler(Handle<Spawner> spawner = {});

 private:
  Group& objectLayer() const;
  Spawner& addSpawner(std::unique_ptr<SpawnerKind> kind, const SpawnerOptions& options);
  template <typename T>
  T& place(std::unique_ptr<T> entity, const Placing& placing, const std::string& category);

  World& world_;
  const Config& config_;
  Handle<Group> objectLayer_;
};

}  // namespace jolo::trevik
