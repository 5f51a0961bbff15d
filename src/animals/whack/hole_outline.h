// The shape of a hole's two pictures, as drawn in the meadow: the rim that a child sees round the opening, and what
// the pictures hide of whatever lies behind them.
#pragma once

#include "base/rect.h"

namespace jolo::whack {

inline constexpr Vector HOLE_SIZE{162, 203};

// A hole lower on the screen is nearer, and drawn over one higher up. Holes at one height are drawn as one: both
// backs, then both fronts, so that either front can hide the other's rim.
constexpr bool drawnOver(Vector hole, Vector other) {
  return hole.y >= other.y;
}

// Whether the pictures of the hole at `hole` cover some of the rim of the hole at `other`, when they are drawn over
// it. Neighbours in a row stand a little closer than the pictures are wide; the outer edges of their rims, which
// they share so, do not count.
bool coversRim(Vector hole, Vector other);

}  // namespace jolo::whack
