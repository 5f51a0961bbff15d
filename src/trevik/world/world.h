// Holds a game's entities by category, steps them while the game runs, and lets them go only between their steps.
// It neither starts nor pauses the physics: that is the game's to do.
#pragma once

#include "base/console.h"
#include "services/flow/event_hub.h"
#include "trevik/core/context.h"
#include "trevik/graphics/composite_factory.h"
#include "trevik/world/collision_pairs.h"
#include "trevik/world/events.h"
#include "trevik/world/game_data.h"
#include "trevik/world/world_model.h"
#include "trevik/world/world_view.h"

namespace jolo::trevik {

class Walls;
struct WorldWallOptions;

class World : public Owner, public Receiver, public CollisionPairs {
 public:
  using Entities = std::vector<Entity*>;

  // Keep it as a member of the view. The game's model must be a WorldModel.
  World(Context& gameContext, WorldView& gameView, GameData gameData);
  // Reaps every entity. Never from inside a frame step or an update that one of them has sent.
  ~World();

  // An entity without a layer is kept out of sight.
  template <std::derived_from<Entity> T>
  T& add(std::unique_ptr<T> entity, Group* layer = nullptr, std::string category = "default") {
    T& added = (layer ? *layer : backstage_).add(std::move(entity));
    enrol(added, std::move(category));
    if constexpr (requires { added.destroy(); })
      trace("Consider using handleRemoved() rather than destroy() on an entity");
    return added;
  }
  Walls& addWalls(const WorldWallOptions& options);
  // The entity keeps its body and its pictures until the next frame step reaps it. False when it was not live here.
  bool remove(Entity& entity);

  // These two know a removed entity until it is reaped.
  Entity* getEntity(int id) const;
  Entities getAll() const;
  // The live ones, oldest first.
  Entities getCategory(std::string_view category) const;
  Entities getCategories(const std::vector<std::string>& categories) const;
  // Null for anything that is not a live entity of this world.
  Entity* asEntity(DisplayObject& object) const;

  // Runs at the end of the frame step; one that a command adds waits for the next.
  void addCommand(const Owner& owner, std::function<void()> command) { commands_.connect(owner, std::move(command)); }

  template <typename Event>
  void addListener(const Owner& owner, auto listener) {
    events_.addEventListener<Event>(owner, std::move(listener));
  }
  template <typename Event>
  void removeListener(const Owner& owner) {
    events_.removeEventListener<Event>(owner);
  }
  void dispatch(const auto& event) { events_.dispatchEvent(event); }

  Arena& arena() const { return *arena_; }

  Context& context;
  WorldView& view;
  WorldModel& model;
  GameData data;
  CompositeFactory composites;
  Signal<> handleFrame;  // the game's own step, before those of the entities

 private:
  friend class Entity;

  void answerCommands();
  void enrol(Entity& entity, std::string category);
  void enterFrame();
  void reap(Entity& entity);
  void forget(Entity& entity);
  void onCollision(DisplayObject& object1, DisplayObject& object2);

  Group& backstage_;
  std::unique_ptr<Arena> arena_;
  std::map<int, Entity*> entities_;
  std::map<std::string, Entities, std::less<>> categories_;
  Signal<> commands_;
  EventHub events_;
  int lastID_ = 0;
};

}  // namespace jolo::trevik
