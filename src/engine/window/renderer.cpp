#include "engine/window/renderer.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/console.h"

namespace jolo {
namespace {

constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
constexpr long PICTURES_OUT_OF_SIGHT = 300;
// Of a frame's time, what putting pictures on the card ahead of their drawing may take.
constexpr auto UPLOAD_AHEAD_A_FRAME = std::chrono::milliseconds(8);

// The graphics driver and D-Bus never free what they set up. The leak check is for our own allocations.
#ifdef __SANITIZE_ADDRESS__
using SystemSetUp = __lsan::ScopedDisabler;
#else
struct SystemSetUp {};
#endif

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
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
  [[maybe_unused]] const SystemSetUp setUp;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
}

Renderer::Renderer(const char* driver, const char* title, Vector size, Uint32 windowFlags) : video_(driver) {
  // Decoded pictures come and go by the megabyte. Left to tune itself, the allocator would keep that memory for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 1);
  // Left to itself SDL falls back on a driver that shows nothing.
  if (!driver && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("no display: neither X11 nor Wayland is available");
  }
  [[maybe_unused]] const SystemSetUp setUp;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                 static_cast<int>(size.y), windowFlags | SDL_WINDOW_OPENGL));
  if (!window_) fail("no window");
  renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlend()) != 0) fail("no OpenGL");
}

Vector Renderer::outputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

void Renderer::uploadAhead(Textures& textures) {
  std::vector<TexturePtr> fresh = textures.takeFresh();
  if (!fresh.empty()) makeRoom();  // what the last scene drew is gone by now, before more comes
  for (TexturePtr& texture : fresh) {
    // Type is drawn at sizes that are known only when it is drawn.
    if (texture->mipmaps == Mipmaps::No) ahead_.push_back(texture);
  }

  // Waiting for the decoder leaves it the processor; a frame has time to spare.
  const auto until = std::chrono::steady_clock::now() + UPLOAD_AHEAD_A_FRAME;
  while (std::chrono::steady_clock::now() < until) {
    Resident* resident = nextAhead();
    if (!resident) break;
    if (const auto strip = resident->decoder->nextBy(until)) {
      upload(*resident, *strip);
    } else if (resident->decoder->isDone()) {
      finishUpload(*resident);
    }
  }
  textures.setUploading(!ahead_.empty());
}

// One at a time, so that a frame that has work of its own is never crowded out by decoding.
Renderer::Resident* Renderer::nextAhead() {
  while (!ahead_.empty()) {
    const TexturePtr texture = ahead_.front().lock();
    Resident* resident = find(texture, 0);
    if (resident && resident->decoder) return resident;
    if (texture && !resident) {
      textures_.push_back({texture, 0, pictureCount_});
      textures_.back().uploading = texture;
      startUpload(textures_.back());
      return &textures_.back();
    }
    ahead_.pop_front();  // gone, or already on the card
  }
  return nullptr;
}

void Renderer::prepare(DrawList& list, const Display& display, Vector size) {
  ++pictureCount_;
  bool anyNew = false;
  for (const auto& batch : list.batches()) {
    if (Resident* known = find(batch)) {
      known->lastPicture = pictureCount_;
      anyNew = anyNew || known->decoder;
    } else if (batch.texture) {
      anyNew = true;
    }
  }
  if (!anyNew) return;

  makeRoom();
  // All the new pictures are decoded side by side while the first is being uploaded.
  for (const auto& batch : list.batches()) {
    if (!batch.texture || find(batch)) continue;
    textures_.push_back({batch.texture, batch.level, pictureCount_});
    textures_.back().uploading = batch.texture;
    startUpload(textures_.back());
  }
  for (Resident& resident : textures_) {
    if (!resident.decoder || resident.lastPicture != pictureCount_) continue;
    while (const auto strip = resident.decoder->next()) upload(resident, *strip);
    finishUpload(resident);
  }

  // The new pictures now know where their ink is, so less of them is drawn.
  display.draw(list, size);
}

void Renderer::startUpload(Resident& resident) {
  resident.decoder = std::make_unique<StripDecoder>(*resident.uploading, resident.level);
  const Vector size = resident.decoder->size();
  resident.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           static_cast<int>(size.x), static_cast<int>(size.y)));
  SDL_SetTextureBlendMode(resident.texture.get(), premultipliedBlend());
}

void Renderer::upload(Resident& resident, const Strip& strip) {
  SDL_UpdateTexture(resident.texture.get(), &strip.place, strip.first, strip.pitch);
}

void Renderer::finishUpload(Resident& resident) {
  const auto ink = resident.decoder->ink();
  if (!resident.texture || !ink) {
    trace("not loaded: {}", resident.uploading->name);
    resident.texture.reset();
  } else {
    resident.uploading->ink = resident.uploading->ink.clipped(*ink);
    resident.keptHeight = resident.decoder->keptHeight();
  }
  resident.decoder.reset();
  resident.uploading.reset();
}

Renderer::Resident* Renderer::find(const TexturePtr& texture, int level) {
  if (!texture) return nullptr;
  const auto found = std::ranges::find_if(textures_, [&](const Resident& resident) {
    return resident.level == level && resident.source.lock() == texture;
  });
  return found == textures_.end() ? nullptr : &*found;
}

// Frees the textures that are gone, and those that have long been out of sight, such as a banner's font.
void Renderer::makeRoom() {
  const auto unwanted = [this](const Resident& resident) {
    return resident.source.expired() || pictureCount_ - resident.lastPicture > PICTURES_OUT_OF_SIGHT;
  };
  if (std::erase_if(textures_, unwanted) == 0) return;

  // The driver lets go of them only when it has finished with the last picture. Reading a pixel waits for that.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderClear(renderer_.get());
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, PIXEL);
  malloc_trim(0);
}

void Renderer::draw(const DrawList& list) {
  [[maybe_unused]] const SystemSetUp setUp;  // the driver finishes its own with the first triangles
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  const SDL_Rect clip = toPixelGrid(list.clip());
  SDL_RenderSetClipRect(renderer, &clip);
  for (const auto& batch : list.batches()) draw(batch);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderFlush(renderer);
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

void Renderer::draw(const DrawList::Batch& batch) {
  SDL_Texture* texture = nullptr;
  uvs_.clear();
  if (batch.texture) {
    const Resident* resident = find(batch);
    if (!resident || !resident->texture) return;
    texture = resident->texture.get();
    for (const Vertex& vertex : batch.vertices)
      uvs_.emplace_back(vertex.uv.x, std::min(vertex.uv.y / resident->keptHeight, 1.F));
  }
  const Vertex& first = batch.vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                        texture ? &uvs_.front().x : nullptr, sizeof(Vector), static_cast<int>(batch.vertices.size()),
                        nullptr, 0, 0);
}

}  // namespace jolo
