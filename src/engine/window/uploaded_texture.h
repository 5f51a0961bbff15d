// A texture on the graphics card: premultiplied, and without the rows below its ink. Private to the engine.
#pragma once

#include <array>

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
  Vector map(Vector uv) const { return {uv.x, std::min(uv.y / keptHeight_, 1.F)}; }

 private:
  bool load(SDL_Renderer& renderer, const Texture& texture);

  std::array<SdlPtr<SDL_Texture>, DrawList::MIPMAP_LEVELS> levels_;
  float keptHeight_ = 1;
};

}  // namespace jolo
