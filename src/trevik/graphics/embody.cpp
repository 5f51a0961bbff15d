/*
 * Builds a body from a table row and a named shape. decorate takes fixtures from a shape set,
 * fitted with the row's material and the shape's filter, and adds the body to the physics service;
 * shapeSet reads a set's JSON file on first use and keeps it for later calls.
 */
#include "trevik/graphics/embody.h"

#include "base/text.h"
#include "engine/engine.h"
#include "services/graphics/assets.h"
#include "services/physics/physics.h"

namespace jolo::trevik {
namespace {

constexpr float SHAPE_SCALE = 0.5F;  // shapes are traced from the pictures of double size

}  // namespace

Body& Embody::decorate(DisplayObject& object, const BodyRecord& row, const BodyShape& shape) {
  // A shape.scale of 1 becomes 0.5 here. ShapeProxy::get scales the fallback too, so a wireSize of
  // 20 comes out as 10.
  const ShapeOptions options{.material = {row.density, row.friction, row.bounce, shape.filter},
                             .scale = shape.scale * SHAPE_SCALE,
                             .fallback = {row.wireShape, row.wireSize}};
  Body& body = app_.physics.addBody(object, {.type = row.isFixed ? BodyType::Static : BodyType::Dynamic,
                                             .fixtures = shapeSet(shape.shapeSheet).get(shape.shapeName, options),
                                             .linearDamping = row.linearDamping,
                                             .angularDamping = row.angularDamping,
                                             .isBullet = shape.isBullet,
                                             .isFixedRotation = row.isFixedRotation});
  // Not called when the row is no sensor, so that fixtures marked isSensor in the sheet keep their
  // flag.
  if (row.isSensor) body.setSensor(true);
  return body;
}

const ShapeProxy& Embody::shapeSet(std::string_view id) {
  const std::string& path = app_.assets.pathOf(id);
  if (!sets_.contains(path)) {
    // A failed read is stored as well, so the file is not tried again.
    sets_.emplace(path, app_.engine.files.readResource(replaceAll(path, ".", "/") + ".json").value_or(""));
  }
  return sets_.at(path);
}

}  // namespace jolo::trevik
