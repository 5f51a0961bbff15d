#include "engine/window/renderer.h"

#include <stdexcept>

#include "base/console.h"

namespace jolo {
namespace {

constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Filtering straight alpha would mix the colour of clear pixels into every edge, as a dark fringe.
void premultiply(Bitmap& bitmap) {
  std::uint8_t* pixel = bitmap.pixels.data();
  for (const std::uint8_t* end = pixel + bitmap.pixels.size(); pixel != end; pixel += PIXEL) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
  }
}

Bitmap halved(const Bitmap& full) {
  Bitmap half{(full.width + 1) / 2, (full.height + 1) / 2};
  half.pixels.resize(static_cast<size_t>(half.width * half.height) * PIXEL);
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < full.height; y += 2) {
    for (int x = 0; x < full.width; x += 2) {
      const std::uint8_t* upper = full.at(x, y);
      const std::uint8_t* lower = full.at(x, std::min(y + 1, full.height - 1));
      const int next = x + 1 < full.width ? PIXEL : 0;
      for (int c = 0; c < PIXEL; ++c) {
        *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + next] + lower[c] + lower[c + next] + 2) / 4);
      }
    }
  }
  return half;
}

SDL_Rect toPixelGrid(const Rect& rect) {
  const auto round = [](float edge) { return static_cast<int>(std::lround(edge)); };
  return {round(rect.left), round(rect.top), round(rect.right) - round(rect.left),
          round(rect.bottom) - round(rect.top)};
}

}  // namespace

Renderer::Video::Video(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
}

Renderer::Renderer(const char* driver, const char* title, Vector size, Uint32 windowFlags)
    : video_(driver),
      blendMode_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  // Left to itself SDL falls back on a driver that shows nothing.
  if (!driver && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("no display: neither X11 nor Wayland is available");
  }
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                 static_cast<int>(size.y), windowFlags | SDL_WINDOW_OPENGL));
  if (!window_) fail("no window");
  renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode_) != 0) fail("no OpenGL");
}

Vector Renderer::outputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

void Renderer::draw(const DrawList& list) {
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });

  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  const SDL_Rect clip = toPixelGrid(list.clip());
  SDL_RenderSetClipRect(renderer, &clip);
  for (const auto& batch : list.batches()) {
    SDL_Texture* texture = batch.texture ? uploaded(batch) : nullptr;
    if (batch.texture && !texture) continue;
    const Vertex& first = batch.vertices.front();
    constexpr int STRIDE = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                          static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

Bitmap Renderer::drawToBitmap(const DrawList& list, Vector size) {
  Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width * bitmap.height) * PIXEL);
  const SdlPtr<SDL_Texture> target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                     bitmap.width, bitmap.height));
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) fail("no picture");
  draw(list);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * PIXEL);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return bitmap;
}

SDL_Texture* Renderer::uploaded(const DrawList::Batch& batch) {
  auto found = textures_.find(batch.texture);
  if (found == textures_.end()) found = textures_.emplace(batch.texture, upload(*batch.texture)).first;
  return found->second[static_cast<size_t>(batch.level)].get();
}

Renderer::Levels Renderer::upload(const Texture& texture) {
  Levels levels;
  auto bitmap = texture.bitmap ? texture.bitmap : Bitmap::load(texture.file);
  if (!bitmap) {
    trace("not loaded: {}", texture.name);
    return levels;
  }
  premultiply(*bitmap);
  levels[0] = upload(*bitmap);
  for (size_t level = 1; texture.mipmaps == Mipmaps::Yes && level < levels.size(); ++level) {
    bitmap = halved(*bitmap);
    levels[level] = upload(*bitmap);
  }
  return levels;
}

SdlPtr<SDL_Texture> Renderer::upload(const Bitmap& premultiplied) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                premultiplied.width, premultiplied.height));
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture.get(), nullptr, premultiplied.pixels.data(), premultiplied.width * PIXEL);
  SDL_SetTextureBlendMode(texture.get(), blendMode_);
  return texture;
}

}  // namespace jolo
