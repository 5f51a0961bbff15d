// A texture on the graphics card: premultiplied, and without the rows below its ink. Private to the engine.
#pragma once

#include "engine/display/draw_list.h"
#include "engine/display/surface.h"

namespace jolo {

// Over what is there, for premultiplied colour.
SDL_BlendMode premultipliedBlend();

class UploadedTexture {
 public:
  // Decodes the picture, halves it that often, and tells the texture where its ink is. One that is damaged draws
  // nothing.
  UploadedTexture(SDL_Renderer& renderer, const Texture& texture, int halvings);

  SDL_Texture* get() const { return texture_.get(); }
  // From shares of the whole picture to shares of what is on the card.
  Vector map(Vector uv) const { return {uv.x, std::min(uv.y / keptHeight_, 1.F)}; }

 private:
  bool load(SDL_Renderer& renderer, const Texture& texture, int halvings);

  SdlPtr<SDL_Texture> texture_;
  float keptHeight_ = 1;
};

}  // namespace jolo
