/*
 * Turns a box into a polygon outline, then fills and strokes it. Circles and lines are rectangles
 * set up by their constructors, so one drawing path serves them all. The outline is built anew at
 * each draw from the current size and corner radius.
 */
#include "engine/display/shapes.h"

#include "base/math.h"
#include "engine/display/draw_list.h"

namespace jolo {
namespace {

// Clockwise from the top of the top right corner.
std::vector<Vector> outlineOf(const Rect& box, float cornerRadius) {
  constexpr int STEPS_PER_CORNER = 12;
  // Held to half the shorter side so that corners never overlap: a 100 by 40 box asked for 30 gets
  // 20.
  const float radius = constrain(cornerRadius, 0, std::min(box.width(), box.height()) / 2);
  // A square corner adds one point and a rounded one 13, both ends included.
  const int steps = radius > 0 ? STEPS_PER_CORNER : 0;
  const Rect centres = box.grown(-radius);

  std::vector<Vector> outline;
  float degrees = -90;
  for (const Vector centre : {Vector(centres.right, centres.top), Vector(centres.right, centres.bottom),
                              Vector(centres.left, centres.bottom), centres.topLeft()}) {
    for (int step = 0; step <= steps; ++step) {
      outline.push_back(centre + cartesian(radius, degrees + 90.F * static_cast<float>(step) / STEPS_PER_CORNER));
    }
    degrees += 90;
  }
  return outline;
}

}  // namespace

Rectangle::Rectangle(Vector size, Color color) : size_(size) {
  DisplayObject::setFillColor(color);
}

Rectangle::Rectangle(const Rect& area, Color color) : Rectangle(area.size(), color) {
  setPosition(area.centre());
}

// bottomColor_ stays set from here on, so a later setFillColor changes the top alone.
void Rectangle::setGradient(Color top, Color bottom) {
  setFillColor(top);
  bottomColor_ = bottom;
}

void Rectangle::setStroke(float width, Color color) {
  strokeWidth_ = width;
  strokeColor_ = color;
}

void Rectangle::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  const auto outline = outlineOf(localBounds(), cornerRadius_);
  const Color bottom = bottomColor_.value_or(fillColor());
  if (fillColor().alpha > 0 || bottom.alpha > 0) {
    list.addPolygon(toPixels, outline, {fillColor(), alpha, blendMode()}, bottom);
  }
  if (strokeWidth_ > 0) list.addStroke(toPixels, outline, strokeWidth_, {strokeColor_, alpha, blendMode()});
}

Circle::Circle(float radius, Color color) : Rectangle(Vector(2 * radius, 2 * radius), color) {
  setCornerRadius(radius);
}

// The box is centred on its position, hence the midpoint: (0, 0) to (30, 40) gives a bar 50 long
// at (15, 20).
Line::Line(Vector from, Vector to, float width, Color color) : Rectangle(Vector(from.getDistanceTo(to), width), color) {
  setPosition((from + to) / 2);
  setRotation((to - from).getAngle() * RAD2DEG);
}

}  // namespace jolo
