/*
 * Copies SDL surfaces into bitmaps of tightly packed RGBA rows, and wraps a bitmap as a surface
 * without copying.
 */
#include "engine/display/surface.h"

namespace jolo {

std::optional<Bitmap> toBitmap(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Catches both a null argument and a failed conversion.
  if (!surface) return std::nullopt;

  Bitmap bitmap{surface->w, surface->h};
  const int rowBytes = bitmap.width * Bitmap::BYTES_PER_PIXEL;
  bitmap.pixels.reserve(static_cast<size_t>(rowBytes) * static_cast<size_t>(bitmap.height));
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // SDL may pad its rows, so the source moves by pitch while only rowBytes are copied.
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowBytes);
  return bitmap;
}

Surface viewOf(const Bitmap& bitmap) {
  // The surface doesn't own these pixels: the bitmap must outlive it and keep its vector
  // unchanged.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * Bitmap::BYTES_PER_PIXEL,
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace jolo
