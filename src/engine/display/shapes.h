// Rectangles, circles and lines in plain colour, white until told otherwise.
#pragma once

#include <optional>

#include "engine/display/display_object.h"

namespace jolo {

class Rectangle : public DisplayObject {
 public:
  explicit Rectangle(Vector size, Color color = {});
  // Covers `area` of its parent.
  explicit Rectangle(const Rect& area, Color color = {});

  Vector size() const { return size_; }
  void setSize(Vector size) { size_ = size; }
  void setGradient(Color top, Color bottom);
  void setCornerRadius(float radius) { cornerRadius_ = radius; }
  void setStroke(float width, Color color);

  Rect localBounds() const override { return Rect::around({}, size_); }

 protected:
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;

 private:
  Vector size_;
  std::optional<Color> bottomColor_;
  float cornerRadius_ = 0;
  float strokeWidth_ = 0;
  Color strokeColor_;
};

class Circle : public Rectangle {
 public:
  explicit Circle(float radius, Color color = {});

 protected:
  bool isHit(Vector localPoint) const override { return localPoint.getLength() <= size().x / 2; }
};

// A bar from one point of its parent to another.
class Line : public Rectangle {
 public:
  Line(Vector from, Vector to, float width = 1, Color color = {});
};

}  // namespace jolo
