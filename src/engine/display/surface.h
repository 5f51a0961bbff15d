// SDL's pictures in memory. Private to the engine.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/display/texture.h"

namespace jolo {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;
using Surface = SdlPtr<SDL_Surface>;

// A null surface gives nothing.
std::optional<Bitmap> toBitmap(Surface surface);

// Shares the bitmap's pixels, for reading.
Surface viewOf(const Bitmap& bitmap);

}  // namespace jolo
