/*
 * Loads a picture onto the graphics card in one go, on the calling thread. load() reads rows into
 * a buffer of one strip, premultiplies them, notes where the ink is, halves the strip in place and
 * uploads it before the buffer is filled again. The order matters: the ink is measured in
 * full-size pixels, and halving destroys those. If any step fails, the constructor drops the
 * texture, even one that is partly uploaded, and get() returns null.
 */
#include "engine/window/uploaded_texture.h"

#include "base/console.h"
#include "base/math.h"
#include "engine/window/row_reader.h"

namespace jolo {
namespace {

constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
constexpr int ALPHA = 3;
// Enough clear pixels round the ink that the smallest mipmap still has one.
constexpr int MARGIN = 1 << (DrawList::MIPMAP_LEVELS - 1);
// A power of two, so that the top of each strip still falls on a whole row after halving.
constexpr int STRIP_ROWS = 4 * MARGIN;

// A strip of a picture, worked on where it lies.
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
    // For a wholly clear row the width is negative, which SDL_UnionRect treats as empty. The rows
    // count from the top of the strip, not of the picture.
    const SDL_Rect row{left, y, right - left, 1};
    SDL_UnionRect(&ink, &row, &ink);
  }
  return ink;
}

// In place: each new pixel lies before the four that it is made from.
Pixels halve(const Pixels& full) {
  // Rounds up, so 5 pixels become 3 and a single one stays. The pitch is kept, as the rows are not
  // moved together in the buffer.
  const Pixels half{full.first, (full.width + 1) / 2, (full.height + 1) / 2, full.pitch};
  for (int y = 0; y < half.height; ++y) {
    std::uint8_t* out = half.at(0, y);
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* upper = full.at(2 * x, 2 * y);
      // The last row of an odd height is paired with itself, and so is the last column below,
      // which keeps the edge from fading.
      const std::uint8_t* lower = full.at(2 * x, std::min(2 * y + 1, full.height - 1));
      const int next = 2 * x + 1 < full.width ? PIXEL : 0;
      for (int c = 0; c < PIXEL; ++c) {
        *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + next] + lower[c] + lower[c + next] + 2) / 4);
      }
    }
  }
  return half;
}

SdlPtr<SDL_Texture> create(SDL_Renderer& renderer, int width, int height, int halvings) {
  // Must agree with what halve() gives when repeated, or the strips would not fill the texture
  // exactly: 5 halved twice is 3 and then 2, and (4 >> 2) + 1 is 2 as well.
  const auto halved = [halvings](int side) { return ((side - 1) >> halvings) + 1; };
  // RGBA32 means this order of bytes in memory on any machine, which puts alpha at byte 3 as
  // premultiply() expects.
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, halved(width), halved(height)));
  if (texture) SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
  return texture;
}

// Overwrites the pixels of the strip, so whatever needs them at full size has to come first.
void uploadStrip(SDL_Texture& texture, Pixels strip, int top, int halvings) {
  for (int i = 0; i < halvings; ++i) strip = halve(strip);
  const SDL_Rect place{0, top >> halvings, strip.width, strip.height};
  SDL_UpdateTexture(&texture, &place, strip.first, strip.pitch);
}

}  // namespace

// The colour already holds its alpha, so the source factor is one. White at alpha 128 is stored as
// 128, and over a grey of 200 gives 128 + 200 * 127 / 255, about 228; multiplying by alpha again
// would darken it.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

UploadedTexture::UploadedTexture(SDL_Renderer& renderer, const Texture& texture, int halvings) {
  if (load(renderer, texture, halvings)) return;
  trace("not loaded: {}", texture.name);
  texture_.reset();
}

bool UploadedTexture::load(SDL_Renderer& renderer, const Texture& texture, int halvings) {
  const auto rows = RowReader::open(texture);
  if (!rows) return false;
  const Vector size = texture.pixelSize;
  const auto width = static_cast<int>(size.x);
  // Rows below the known ink are left out, apart from the margin, but at least one row is kept.
  // With ink down to half of 1000 rows, that is 500 + MARGIN.
  const auto height = static_cast<int>(constrain(texture.ink.bottom * size.y + MARGIN, 1, size.y));
  keptHeight_ = static_cast<float>(height) / size.y;
  texture_ = create(renderer, width, height, halvings);
  if (!texture_) return false;

  const int pitch = width * PIXEL;
  std::vector<std::uint8_t> buffer(static_cast<size_t>(pitch * std::min(height, STRIP_ROWS)));
  SDL_Rect ink{};
  for (int top = 0; top < height; top += STRIP_ROWS) {
    const Pixels strip{buffer.data(), width, std::min(STRIP_ROWS, height - top), pitch};
    for (int y = 0; y < strip.height; ++y) {
      if (!rows->read({strip.at(0, y), static_cast<size_t>(pitch)})) return false;
    }
    SDL_Rect inStrip = premultiply(strip);
    // From rows of the strip to rows of the picture, before the boxes are joined.
    inStrip.y += top;
    SDL_UnionRect(&ink, &inStrip, &ink);
    uploadStrip(*texture_, strip, top, halvings);
  }

  const Rect padded = Rect::at({ink.x, ink.y}, {ink.w, ink.h}).grown(MARGIN);
  // In shares of the whole picture, not of the kept rows. Clipping to the old box means that
  // loading again can narrow the ink but not widen it, although the margin is added each time.
  texture.ink =
      texture.ink.clipped({padded.left / size.x, padded.top / size.y, padded.right / size.x, padded.bottom / size.y});
  return true;
}

}  // namespace jolo
