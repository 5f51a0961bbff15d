/*
 * Builds up to four static bars whose inner edges lie on the given rectangle, or on the play area
 * when there is none. Walls makes the sides as its children, and World::addWalls() then enrols
 * each as an entity.
 */
#include "trevik/world/entities/walls.h"

#include "engine/display/shapes.h"
#include "services/physics/physics.h"
#include "trevik/core/context.h"

namespace jolo::trevik {
namespace {

constexpr float THICKNESS = 50;
constexpr float OVERHANG = 2000;  // so that nothing slips round the end of a side

}  // namespace

// Takes the services as an argument because Entity::app() goes through the world, which is still
// null during construction.
Wall::Wall(Services& app, std::string_view name, const Rect& area, const WorldWallOptions& options) : wallName(name) {
  add<Rectangle>(area.size());
  setPosition(area.centre());
  const Fixture box = options.material.appliedTo({.isSensor = options.isSensor});
  app.physics.addBody(*this, {.type = BodyType::Static, .fixtures = {box}});
}

Walls::Walls(Context& context, const WorldWallOptions& options) {
  const Rect inside = options.bounds.value_or(Rect::at({}, context.config.size()));
  const Vector lying(inside.width() + 2 * OVERHANG, THICKNESS);
  const Vector standing(THICKNESS, inside.height() + 2 * OVERHANG);
  const Vector farCorner = inside.topLeft() - Vector(OVERHANG, OVERHANG + THICKNESS);
  const auto side = [&](std::string_view name, Vector corner, Vector size) -> Wall& {
    return add<Wall>(context.app, name, Rect::at(corner, size), options);
  };

  // For an 800 by 600 area at the origin this bar is 4800 by 50 with its corner at (-2000, -50),
  // so its lower edge lies at 0.
  if (options.sides.top) top = side("top", {farCorner.x, inside.top - THICKNESS}, lying);
  if (options.sides.bottom) bottom = side("bottom", {farCorner.x, inside.bottom}, lying);
  if (options.sides.left) left = side("left", {inside.left - THICKNESS, farCorner.y}, standing);
  if (options.sides.right) right = side("right", {inside.right, farCorner.y}, standing);
}

}  // namespace jolo::trevik
