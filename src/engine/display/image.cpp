/*
 * Draws the whole texture as one quad over the local bounds, and describes itself by the texture's
 * name when it has one.
 */
#include "engine/display/image.h"

#include "engine/display/draw_list.h"

namespace jolo {

std::optional<Description> Image::describe() const {
  if (!texture_) return std::nullopt;
  return Description{Description::Kind::Image, texture_->name, fillColor()};
}

void Image::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  list.addQuad(toPixels, localBounds(), texture_, Texture::WHOLE, {fillColor(), alpha, blendMode()});
}

}  // namespace jolo
