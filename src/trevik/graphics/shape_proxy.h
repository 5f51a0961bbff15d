// One set of named physics shapes, which hands out fixtures in any size and material.
#pragma once

#include "engine/physics/body.h"
#include "trevik/graphics/body_record.h"

namespace jolo::trevik {

using ShapeData = std::map<std::string, std::vector<Fixture>>;

// Reads {"name": [{"shape": [x1, y1, x2, y2...] or "radius", "isSensor", "density"...}...]}. Throws if it cannot.
ShapeData physicsData(std::string_view json, float scale = 1);

struct Material {
  float density = 1;
  float friction = 0.3F;
  float bounce = 0;
  CollisionFilter filter;

  Fixture appliedTo(Fixture fixture) const;
};

struct ShapeOptions {
  struct Fallback {
    WireShape shape = WireShape::Square;
    float size = 20;  // the radius, or half the side
  };

  Material material;
  float scale = 0.5F;
  Fallback fallback;
};

class ShapeProxy {
 public:
  // Text that cannot be read gives an empty set.
  explicit ShapeProxy(std::string_view json);

  // A name that the set lacks gives the fallback.
  std::vector<Fixture> get(const std::string& name, const ShapeOptions& options = {}) const;

 private:
  ShapeData data_;
};

}  // namespace jolo::trevik
