#include "engine/window/uploaded_texture.h"

#include <SDL_image.h>

#include "base/console.h"

namespace jolo {
namespace {

constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
constexpr int ALPHA = 3;
// Enough clear pixels round the ink that the smallest mipmap still has one.
constexpr int MARGIN = 1 << (DrawList::MIPMAP_LEVELS - 1);

// A rectangle of some surface's pixels. The big sheets are worked on where they lie, never copied.
struct Pixels {
  std::uint8_t* first;
  int width;
  int height;
  int pitch;

  std::uint8_t* at(int x, int y) const { return first + std::ptrdiff_t{y} * pitch + std::ptrdiff_t{x} * PIXEL; }
};

// Filtering straight alpha would mix the colour of clear pixels into every edge, as a dark fringe.
// Gives the box round the pixels that are not clear.
SDL_Rect premultiply(const Pixels& pixels) {
  SDL_Rect ink{};
  for (int y = 0; y < pixels.height; ++y) {
    int left = pixels.width;
    int right = 0;
    std::uint8_t* pixel = pixels.at(0, y);
    for (int x = 0; x < pixels.width; ++x, pixel += PIXEL) {
      const unsigned alpha = pixel[ALPHA];
      if (alpha == 0) {
        std::fill_n(pixel, PIXEL, 0);
        continue;
      }
      left = std::min(left, x);
      right = x + 1;
      if (alpha == 255) continue;
      for (int c = 0; c < ALPHA; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
    }
    const SDL_Rect row{left, y, right - left, 1};
    SDL_UnionRect(&ink, &row, &ink);
  }
  return ink;
}

// In place: each new pixel lies before the four that it is made from.
Pixels halve(const Pixels& full) {
  const Pixels half{full.first, (full.width + 1) / 2, (full.height + 1) / 2, full.pitch};
  for (int y = 0; y < half.height; ++y) {
    std::uint8_t* out = half.at(0, y);
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* upper = full.at(2 * x, 2 * y);
      const std::uint8_t* lower = full.at(2 * x, std::min(2 * y + 1, full.height - 1));
      const int next = 2 * x + 1 < full.width ? PIXEL : 0;
      for (int c = 0; c < PIXEL; ++c) {
        *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + next] + lower[c] + lower[c + next] + 2) / 4);
      }
    }
  }
  return half;
}

SdlPtr<SDL_Texture> upload(SDL_Renderer& renderer, const Pixels& pixels) {
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.first, pixels.pitch);
  SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
  return texture;
}

Surface decode(const Texture& texture) {
  return toRgba(
      Surface(texture.bitmap ? SDL_DuplicateSurface(viewOf(*texture.bitmap).get()) : IMG_Load(texture.file.c_str())));
}

}  // namespace

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

UploadedTexture::UploadedTexture(SDL_Renderer& renderer, const Texture& texture) {
  const Surface surface = decode(texture);
  if (!surface) {
    trace("not loaded: {}", texture.name);
    return;
  }
  const Pixels whole{static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
  const SDL_Rect ink = premultiply(whole);
  const SDL_Rect padded{ink.x - MARGIN, ink.y - MARGIN, ink.w + 2 * MARGIN, ink.h + 2 * MARGIN};
  SDL_Rect kept{};
  if (!SDL_IntersectRect(&padded, &surface->clip_rect, &kept)) return;

  const Vector share(1.0 / whole.width, 1.0 / whole.height);
  texture.ink = kept_ = Rect::at(share.scaledBy({kept.x, kept.y}), share.scaledBy({kept.w, kept.h}));

  Pixels pixels{whole.at(kept.x, kept.y), kept.w, kept.h, whole.pitch};
  levels_[0] = upload(renderer, pixels);
  for (size_t level = 1; texture.mipmaps == Mipmaps::Yes && level < levels_.size(); ++level) {
    pixels = halve(pixels);
    levels_[level] = upload(renderer, pixels);
  }
}

}  // namespace jolo
