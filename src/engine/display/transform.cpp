/*
 * Builds, applies and inverts affine maps held as two axes and an origin.
 */
#include "engine/display/transform.h"

#include "base/math.h"

namespace jolo {

Transform Transform::from(Vector position, float degrees, Vector scale) {
  const Vector across = degrees == 0 ? Vector(1, 0) : cartesian(1, degrees);
  return {across * scale.x, across.getPerpendicular() * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  // Each mapped side adds its absolute extent, which gives the box without mapping four corners.
  const Vector across = xAxis * rect.width();
  const Vector down = yAxis * rect.height();
  return Rect::around(apply(rect.centre()),
                      {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

std::optional<Transform> Transform::inverse() const {
  const float area = xAxis.getPerpendicular().dotProduct(yAxis);
  if (area == 0) return std::nullopt;
  Transform back{Vector(yAxis.y, -xAxis.y) / area, Vector(-yAxis.x, xAxis.x) / area};
  // The origin must be undone through the inverted axes: scale 2 with origin (10, 0) gives back
  // scale 0.5 and origin (-5, 0).
  back.origin = -back.turn(origin);
  return back;
}

bool Transform::isUpright() const {
  constexpr float TOLERANCE = 1e-4F;
  // Relative to the axis length, so the scale doesn't matter; quarter turns pass too.
  const auto onAxis = [](Vector axis) { return std::abs(axis.x * axis.y) <= TOLERANCE * axis.getSquareLength(); };
  return onAxis(xAxis) && onAxis(yAxis);
}

}  // namespace jolo
