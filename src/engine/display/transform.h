// An affine map of the plane.
#pragma once

#include <optional>

#include "base/rect.h"

namespace jolo {

struct Transform {
  Vector xAxis{1, 0};
  Vector yAxis{0, 1};
  Vector origin;

  // Scales, then turns clockwise by `degrees`, then moves.
  static Transform from(Vector position, float degrees = 0, Vector scale = {1, 1});

  Vector turn(Vector offset) const { return xAxis * offset.x + yAxis * offset.y; }
  Vector apply(Vector point) const { return origin + turn(point); }
  // The upright rectangle round the mapped one.
  Rect apply(const Rect& rect) const;
  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
  }

  // None when the map flattens the plane.
  std::optional<Transform> inverse() const;
  // Whether upright rectangles stay upright.
  bool isUpright() const;
};

}  // namespace jolo
