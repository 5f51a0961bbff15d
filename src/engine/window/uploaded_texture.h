// A texture on the graphics card: premultiplied, and without the clear margins of its picture. Private to the engine.
#pragma once

#include <array>

#include "base/math.h"
#include "engine/display/draw_list.h"
#include "engine/display/surface.h"

namespace jolo {

// Over what is there, for premultiplied colour.
SDL_BlendMode premultipliedBlend();

class UploadedTexture {
 public:
  // Decodes the picture, and tells the texture where its ink is. One that is damaged draws nothing.
  UploadedTexture(SDL_Renderer& renderer, const Texture& texture);

  SDL_Texture* level(int halvings) const { return levels_[static_cast<size_t>(halvings)].get(); }
  // From shares of the whole picture to shares of what is on the card.
  Vector map(Vector uv) const {
    return {normalize(uv.x, kept_.left, kept_.right), normalize(uv.y, kept_.top, kept_.bottom)};
  }

 private:
  std::array<SdlPtr<SDL_Texture>, DrawList::MIPMAP_LEVELS> levels_;
  Rect kept_ = Texture::WHOLE;
};

}  // namespace jolo
