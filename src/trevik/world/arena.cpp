/*
 * Builds game objects and adds them to the world, which hands back a reference to each. Obstacles
 * and orbs go through place, which picks the layer and joins the group; pickups and holes are
 * obstacles with preset options, edges are walls, and an explosion is a zone with two behaviours.
 * Balls, launchers and flingers go straight to the game layer, whatever the object layer is.
 * Behaviours are made here too, but are returned to the caller without being added to the world.
 */
#include "trevik/world/arena.h"

#include <stdexcept>

#include "base/text.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr Millis EXPLOSION_TIME = 500;
constexpr float EXPLOSION_DAMAGE = 1;

CompositeDef pickupLook(const std::string& type, CollisionFilter filter) {
  return {.layers = {{.sprite = "ufo", .sheet = "world"},
                     {.sprite = type + "_icon", .sheet = "game", .scale = 0.7F, .y = -5, .alpha = 0.5F},
                     {.shape = "ufo", .sheet = "world"}},
          .filter = filter};
}

}  // namespace

Arena::Arena(World& world) : world_(world), config_(world.context.config) {}

// Looked up on each call, so setObjectLayer affects what is made after it, and leaves earlier
// objects where they are.
Group& Arena::objectLayer() const {
  return objectLayer_ ? *objectLayer_ : world_.view.gameLayer;
}

void Arena::removeObjectsFromLayer(Group& layer) {
  // Goes down from the last child, so that one leaving the layer does not shift those still to
  // come. Children that are no entities stay.
  for (size_t index = layer.numChildren(); index-- > 0;) {
    if (Entity* entity = world_.asEntity(layer.child(index))) world_.remove(*entity);
  }
}

// A layer in the placing wins over the object layer. The entity joins its group after the world
// has taken it in, since the group is given the added object.
template <typename T>
T& Arena::place(std::unique_ptr<T> entity, const Placing& placing, const std::string& category) {
  T& added = world_.add(std::move(entity), placing.layer ? placing.layer.get() : &objectLayer(), category);
  if (placing.group) placing.group->addBody(added);
  return added;
}

Ball& Arena::createBall(const BallOptions& options) {
  const auto& balls = world_.data.tables.balls;
  if (!balls.contains(options.ballType)) {
    const std::string complaint = "No ballVO found in gdoc for type " + options.ballType;
    trace("{}", complaint);
    throw std::invalid_argument(complaint);
  }
  // A copy, so that noMinSpeed changes this ball and not the table's row for later ones.
  BallRecord row = balls.at(options.ballType);
  row.noMinSpeed = options.noMinSpeed;
  return world_.add(std::make_unique<Ball>(options.playerNum, options.ballType, row), &world_.view.gameLayer, "ball");
}

Launcher& Arena::createLauncher(const LauncherOptions& options) {
  return world_.add(std::make_unique<Launcher>(options), &world_.view.gameLayer);
}

Flinger& Arena::createFlinger(const LauncherOptions& options) {
  return world_.add(std::make_unique<Flinger>(options), &world_.view.gameLayer);
}

Obstacle& Arena::createObstacle(const ObstacleOptions& options) {
  return place(std::make_unique<Obstacle>(options), options.placing, options.category);
}

// Each obstacle is added first and laid out after, with the final count, so a layout can divide
// its space from the start: for a count of 3 it sees index 1, 2 and 3, each with count 3. A count
// of 0 or less gives an empty list.
std::vector<Obstacle*> Arena::createObstacles(int count, const ObstacleOptions& options,
                                              const std::shared_ptr<LayoutBehavior>& layout) {
  std::vector<Obstacle*> obstacles;
  for (int index = 1; index <= count; ++index) {
    obstacles.push_back(&createObstacle(options));
    if (layout) layout->updateOne(*obstacles.back(), {.index = index, .count = count});
  }
  return obstacles;
}

Obstacle* Arena::createPickup(const PickupOptions& options) {
  // The model is asked once, and the answer serves for the name, the look and pickupType, so that
  // the three agree.
  const auto type = world_.model.getPickupType();
  if (!type) return nullptr;
  Obstacle& pickup = createObstacle({.name = {"pickup" + capitalize(*type)},
                                     .category = "pickup",
                                     .scale = options.scale,
                                     .def = pickupLook(*type, options.filter.value_or(config_.pickupCollisionFilter)),
                                     .fadeIn = options.fadeIn,
                                     .placing = options.placing});
  // Set after the obstacle is in the world and in its group, so neither step can rely on
  // pickupType or value.
  pickup.pickupType = *type;
  pickup.value = options.value;
  return &pickup;
}

void Arena::createHole(const HoleOptions& options) {
  Obstacle& hole = createObstacle({.name = {"hole"},
                                   .category = "edge",
                                   .scale = options.scale,
                                   .filter = config_.closedWallCollisionFilter,
                                   .placing = options.placing});
  // Comes after creation, and so has the last word on the position.
  hole.setPosition(config_.centre(options.x, options.y));
}

Orb& Arena::createOrb(const Item& item, const OrbOptions& options) {
  return place(std::make_unique<Orb>(item, options), options.placing, "orb");
}

std::vector<Orb*> Arena::createOrbs(const std::vector<Item>& items, const OrbOptions& options) {
  std::vector<Orb*> orbs;
  for (const Item& item : items) orbs.push_back(&createOrb(item, options));
  return orbs;
}

Walls& Arena::createWalls(const ArenaWallOptions& options) {
  // closed chooses a default here and nothing more: with a filter given, it has no effect.
  const CollisionFilter usual = options.closed ? config_.closedWallCollisionFilter : config_.openWallCollisionFilter;
  const Material material{options.density, options.friction, options.bounce, options.filter.value_or(usual)};
  return world_.addWalls({options.sides, material, options.bounds, options.isSensor, options.category});
}

// The bounds are the play area grown by the fringe, so an object can be a little way outside
// before it meets an edge. closed is set to pick the closed walls' filter, the one that createHole
// uses in the same "edge" category.
Walls& Arena::createEdges(const EdgeOptions& options) {
  return createWalls({.sides = options.sides,
                      .bounds = Rect::at({}, config_.size()).grown(options.fringe),
                      .isSensor = true,
                      .category = "edge",
                      .closed = true});
}

// The group enters the world before it receives its bodies. An empty list leaves an empty group to
// be filled later.
entities::Group& Arena::createGroup(const std::vector<Entity*>& bodies) {
  auto& group = world_.add(std::make_unique<entities::Group>());
  group.addBodies(bodies);
  return group;
}

Zone& Arena::createZone(const ZoneOptions& options) {
  // The debug layer may be null, and is then passed on as null.
  return world_.add(std::make_unique<Zone>(options), config_.debugLayer.get());
}

entities::Timer& Arena::createTimer() {
  return world_.add(std::make_unique<entities::Timer>());
}

void Arena::createExplosion(const ExplosionOptions& options) {
  // ForceBehavior passes over a body with a path joint unless its context has
  // affectObjectsOnPaths, which is why the zone asks for it.
  Zone& zone = createZone({.x = options.x,
                           .y = options.y,
                           .radius = options.radius,
                           .duration = EXPLOSION_TIME,
                           .affectObjectsOnPaths = true});
  // The centre is the zone's own, so the push starts from its middle. A positive force pulls
  // inwards; the default of -100 therefore drives bodies out.
  zone.addBehavior(createForce(ForceType::RadialGravity, {.force = options.force,
                                                          .scaled = options.scaled,
                                                          .cx = options.x,
                                                          .cy = options.y,
                                                          .angleJitter = options.angleJitter}));
  zone.addBehavior(createModifier(ModifierType::Damage, {EXPLOSION_DAMAGE}));
}

// The path is worked out here, once, and the behaviour keeps the resulting function. The same
// pointer can be handed to several hosts, which then share one behaviour.
std::shared_ptr<PathBehavior> Arena::createPath(PathType type, const PathBehaviorOptions& options) {
  return std::make_shared<PathBehavior>(pathFunction(world_.context, type, options));
}

std::shared_ptr<LayoutBehavior> Arena::createLayout(LayoutType type, const LayoutOptions& options) {
  return std::make_shared<LayoutBehavior>(world_.context, type, options);
}

// For layouts outside LayoutType. The factory gets the options alone, without the world's context
// that the other overload passes.
std::shared_ptr<LayoutBehavior> Arena::createLayout(const LayoutFactory& factory, const LayoutOptions& options) {
  return std::make_shared<LayoutBehavior>(factory(options));
}

std::shared_ptr<ForceBehavior> Arena::createForce(ForceType type, const ForceOptions& options) {
  // The law is bound to this world, so the behaviour must not outlive it.
  return std::make_shared<ForceBehavior>(forceLaw(world_, type, options));
}

std::shared_ptr<ModifierBehavior> Arena::createModifier(ModifierType /*type*/, const ModifierOptions& options) {
  return std::make_shared<ModifierBehavior>(options);
}

}  // namespace jolo::trevik
