/*
 * Registers entities under rising ids and drives them from the engine's frame event. Removal has
 * two stages: remove() tells the listeners and marks the entity dead, and a later visit by
 * enterFrame() reaps it, taking away its body and pictures. A frame runs the game's own step
 * first, then the entities in id order, then the queued commands. Collisions reach the pair
 * handlers only when both objects are entities of this world.
 */
#include "trevik/world/world.h"

#include "base/lists.h"
#include "services/flow/manager.h"
#include "services/physics/physics.h"
#include "trevik/world/arena.h"
#include "trevik/world/walk.h"
#include "trevik/world/world_commands.h"

namespace jolo::trevik {

// Members are initialised in declaration order: composites reads data, so data must stay declared
// before it.
World::World(Context& gameContext, WorldView& gameView, GameData gameData)
    : context(gameContext),
      view(gameView),
      model(context.model<WorldModel>()),
      data(std::move(gameData)),
      composites(context.app, data.tables.bodies),
      backstage_(view.add<Group>()),
      arena_(std::make_unique<Arena>(*this)) {
  backstage_.setVisible(false);
  context.app.physics.collision().connect(*this, [this](const GlobalCollisionEvent& event) {
    if (event.phase == CollisionEvent::Phase::Began) onCollision(event.object1, event.object2);
  });
  context.app.controller.addEventListener<EnterFrame>(*this, [this] { enterFrame(); });
  answerCommands();
  context.engine.registerView(*this, "World");
}

World::~World() {
  // What goes may leave something behind, as a power ball does its explosion.
  do {
    for (Entity* entity : getAll()) remove(*entity);
    // This does the reaping. An entity added meanwhile has a higher id, so the same walk meets it
    // as a live one, and the next round removes it.
    enterFrame();
  } while (!entities_.empty());
  context.engine.unregisterView(*this);
  backstage_.remove();
}

void World::answerCommands() {
  on<RemoveEntity>([this](const RemoveEntity& order) { remove(order.entity); });
  on<AddCollision>([this](const AddCollision& order) {
    addCollision(order.owner, order.categoryA, order.categoryB, order.handler);
  });
  on<RemoveCollision>([this](const RemoveCollision& order) { removeCollision(order.categoryA, order.categoryB); });
  on<RemoveCollisionByName>([this](const RemoveCollisionByName& order) { removeCollisionByName(order.pairName); });
  on<AddWalls>([this](const AddWalls& order) { addWalls(order.options); });
  on<AddCommand>([this](const AddCommand& order) { addCommand(order.owner, order.command); });
}

// The entity is fully registered before handleAdded() runs, because app(), context() and arena()
// need world_. Listeners hear of it only after it has set itself up.
void World::enrol(Entity& entity, std::string category) {
  entity.id_ = ++lastID_;
  entity.category_ = std::move(category);
  entity.world_ = this;
  entity.state_ = Entity::State::Live;
  entities_[entity.id_] = &entity;
  categories_[entity.category_].push_back(&entity);
  entity.handleAdded();
  dispatch(EntityAdded{entity});
}

Walls& World::addWalls(const WorldWallOptions& options) {
  constexpr float WALL_ALPHA = 0.3F;
  auto& walls = view.add<Walls>(context, options);
  walls.setAlpha(WALL_ALPHA);
  // The group is no entity itself, so each side is enrolled on its own; a side that was switched
  // off has an empty handle and is passed over.
  for (const auto& side : {walls.top, walls.bottom, walls.left, walls.right}) {
    if (side) enrol(*side, options.category);
  }
  return walls;
}

bool World::remove(Entity& entity) {
  if (entity.world_ != this || entity.state_ != Entity::State::Live) return false;
  entity.state_ = Entity::State::Leaving;  // a listener may try to remove it too
  dispatch(EntityRemoved{entity});
  // Set only after the dispatch, so that listeners still get the entity from asEntity() and find
  // it in its category.
  entity.state_ = Entity::State::Dead;
  std::erase(categories_[std::exchange(entity.category_, {})], &entity);
  return true;
}

Entity* World::getEntity(int id) const {
  return entities_.contains(id) ? entities_.at(id) : nullptr;
}

World::Entities World::getAll() const {
  Entities all;
  for (const auto& [id, entity] : entities_) all.push_back(entity);
  return all;
}

World::Entities World::getCategory(std::string_view category) const {
  const auto found = categories_.find(category);
  return found == categories_.end() ? Entities() : found->second;
}

World::Entities World::getCategories(const std::vector<std::string>& categories) const {
  Entities all;
  for (const std::string& category : categories) jolo::add(all, getCategory(category));
  return all;
}

Entity* World::asEntity(DisplayObject& object) const {
  auto* entity = dynamic_cast<Entity*>(&object);
  return entity && entity->world_ == this && !entity->isDead() ? entity : nullptr;
}

void World::enterFrame() {
  handleFrame.emit();
  // The next entry is looked up by key, so an entity may be erased during its own visit. If 3
  // removes 5, then 5 is reaped in this same pass; if 5 removes 3, then 3 waits for the next
  // frame.
  walk(entities_, [this](int, Entity* entity) {
    if (entity->state_ != Entity::State::Live) {
      reap(*entity);
    } else if (entity->alive()) {
      entity->handleFrame();
    }
  });
  std::exchange(commands_, {}).emit();
}

void World::reap(Entity& entity) {
  const bool goes = !entity.staysWhenReaped();
  if (goes) context.app.physics.removeBody(entity);
  // Must come before forget(), which clears the world_ that the handler's app() and context() go
  // through.
  entity.handleRemoved();
  forget(entity);
  if (goes) entity.remove();
}

// Also the end of an entity that was taken off the screen without a word to the world.
void World::forget(Entity& entity) {
  // Finds nothing after remove(), which has already taken the entity off its list; it matters for
  // one destroyed while still live.
  std::erase(categories_[entity.category_], &entity);
  entities_.erase(std::exchange(entity.id_, 0));
  entity.world_ = nullptr;
}

void World::onCollision(DisplayObject& object1, DisplayObject& object2) {
  Entity* one = asEntity(object1);
  Entity* other = asEntity(object2);
  if (one && other) route(*one, *other);
}

}  // namespace jolo::trevik
