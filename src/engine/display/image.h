// A whole picture, stretched to a size in content units.
#pragma once

#include "engine/display/display_object.h"
#include "engine/display/texture.h"

namespace jolo {

class Image : public DisplayObject {
 public:
  // Without a texture the image keeps its size and its touches, and shows nothing.
  Image(TexturePtr texture, Vector size) : texture_(std::move(texture)), size_(size) {}

  Vector size() const { return size_; }
  void setSize(Vector size) { size_ = size; }

  Rect localBounds() const override { return Rect::around({}, size_); }
  std::optional<Description> describe() const override;

 protected:
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;

 private:
  TexturePtr texture_;
  Vector size_;
};

}  // namespace jolo
