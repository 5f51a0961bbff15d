#include "animals/whack/hole_outline.h"

#include <cmath>

namespace jolo::whack {
namespace {

// From the hole's centre, as the pictures draw them, and a unit or two wider where their edges are smoothed or the
// lip's foot is wavy. The back is the ring round the opening; the front draws the ring's lower half again, with the
// lip, over ground that reaches down to its foot.
constexpr Vector RING_CENTRE{0, -69};
constexpr Vector RING_RADII{80, 27};
constexpr Vector LIP_CENTRE{0, -67};  // the lower half of an ellipse
constexpr Vector LIP_RADII{80, 36};
constexpr Rect LIP_ENDS{-80, -69, 80, -52};  // which curl down further
constexpr float GROUND_TOP = -66;            // where the front's ground begins at the ends of its lip...
constexpr float GROUND_DIP = 14;             // ...how much lower in its middle...
constexpr float GROUND_CORNER = 12;          // ...and at its sides, where its corners are clear
constexpr float LIP_HALF_WIDTH = 75;
constexpr float SHARED_EDGE = 2;  // of a rim's width, at either side
constexpr float STEP = 2;         // between the points of a rim that are looked at

bool inEllipse(Vector point, Vector centre, Vector radii) {
  const Vector off = point - centre;
  return (off.x * off.x) / (radii.x * radii.x) + (off.y * off.y) / (radii.y * radii.y) <= 1;
}

bool inRim(Vector point) {
  return inEllipse(point, RING_CENTRE, RING_RADII) || LIP_ENDS.contains(point) ||
         (point.y >= LIP_CENTRE.y && inEllipse(point, LIP_CENTRE, LIP_RADII));
}

bool inGround(Vector point) {
  if (std::abs(point.x) > HOLE_SIZE.x / 2 || point.y > HOLE_SIZE.y / 2) return false;
  const float across = std::abs(point.x) / LIP_HALF_WIDTH;
  if (across <= 1) return point.y >= GROUND_TOP + GROUND_DIP * (1 - across * across);
  const float corner = (std::abs(point.x) - LIP_HALF_WIDTH) / (HOLE_SIZE.x / 2 - LIP_HALF_WIDTH);
  return point.y >= GROUND_TOP + GROUND_CORNER * corner * corner;
}

}  // namespace

bool coversRim(Vector hole, Vector other) {
  const float rimHalf = RING_RADII.x - SHARED_EDGE;
  const float rimTop = RING_CENTRE.y - RING_RADII.y;
  const float rimBottom = LIP_CENTRE.y + LIP_RADII.y;
  const Vector off = other - hole;
  if (std::abs(off.x) >= rimHalf + HOLE_SIZE.x / 2 || off.y + rimBottom <= rimTop || off.y + rimTop >= HOLE_SIZE.y / 2)
    return false;
  for (float y = rimTop; y <= rimBottom; y += STEP) {
    for (float x = -rimHalf; x <= rimHalf; x += STEP) {
      const Vector point{x, y};
      const Vector seen = point + off;  // from the centre of the hole drawn over it
      if (inRim(point) && (inRim(seen) || inGround(seen))) return true;
    }
  }
  return false;
}

}  // namespace jolo::whack
