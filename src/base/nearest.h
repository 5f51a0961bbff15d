// Keeps a point within a rectangle.
#pragma once

#include "base/math.h"
#include "base/rect.h"

namespace jolo {

// The point itself when it lies inside.
constexpr Vector nearestWithin(const Rect& room, Vector point) {
  return {constrain(point.x, room.left, room.right), constrain(point.y, room.top, room.bottom)};
}

}  // namespace jolo
