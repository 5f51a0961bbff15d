// An upright rectangle; y grows downward.
#pragma once

#include <algorithm>

#include "base/vector.h"

namespace jolo {

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Rect at(Vector corner, Vector size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vector centre, Vector size) { return at(centre - size / 2, size); }

  constexpr bool operator==(const Rect&) const = default;
  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr Vector size() const { return {width(), height()}; }
  constexpr Vector topLeft() const { return {left, top}; }
  constexpr Vector centre() const { return topLeft() + size() / 2; }

  // Edges count as inside.
  constexpr bool contains(Vector point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // Inside out when they do not overlap.
  constexpr Rect clipped(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  constexpr Rect grown(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

  // Brings a point that has left the rectangle back in at the opposite edge, and says whether it had to.
  constexpr bool wrap(Vector& point) const {
    const auto turns = [](float value, float low, float high) { return (value < low) - (value > high); };
    const Vector shift = size().scaledBy({turns(point.x, left, right), turns(point.y, top, bottom)});
    point += shift;
    return !shift.isZero();
  }
};

}  // namespace jolo
