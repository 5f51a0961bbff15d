// Gives a display object the physics body that a row describes.
#pragma once

#include "services/services.h"
#include "trevik/graphics/shape_proxy.h"

namespace jolo::trevik {

struct BodyShape {
  std::string shapeName;
  std::string shapeSheet = "defaultShapes";  // an id of the Assets, whose dotted path names a ".json" file
  float scale = 1;
  CollisionFilter filter;
  bool isBullet = false;
};

class Embody {
 public:
  explicit Embody(Services& app) : app_(app) {}

  // Throws std::logic_error for a shape set that is not registered.
  Body& decorate(DisplayObject& object, const BodyRecord& row, const BodyShape& shape);

 private:
  const ShapeProxy& shapeSet(std::string_view id);

  Services& app_;
  std::map<std::string, ShapeProxy> sets_;  // by path
};

}  // namespace jolo::trevik
