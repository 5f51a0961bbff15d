// A group that counts as one picture of a fixed size, and can be blurred.
#pragma once

#include "engine/display/group.h"

namespace jolo {

class Snapshot : public Group {
 public:
  explicit Snapshot(Vector size) : size_(size) {}

  // The blur spreads faint copies of the contents, which is true to a real one for shadows and other faint things.
  void setBlur(float radius) { blur_ = radius; }

  Rect localBounds() const override { return Rect::around({}, size_); }

 protected:
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;

 private:
  Vector size_;
  float blur_ = 0;
};

}  // namespace jolo
