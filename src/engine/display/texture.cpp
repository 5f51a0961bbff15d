/*
 * Finds and shares pictures without decoding PNG files: loading checks the file and reads its
 * size. Textures keeps weak references, so a picture lives as long as its users, and loading it
 * after that reads the file again. New textures also queue for the window once takeFresh has been
 * called for the first time.
 */
#include "engine/display/texture.h"

#include <SDL_image.h>

#include <array>

#include "base/console.h"
#include "engine/display/surface.h"

namespace jolo {
namespace {

constexpr std::uint32_t LONGEST_SIDE = 8192;

// The checksum that closes every chunk of a PNG file.
std::uint32_t crc32(std::string_view bytes) {
  // Built once, on first use: entry n is the checksum step for a byte of value n, so the loop
  // below handles eight bits at a time.
  static const auto TABLE = [] {
    constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = c & 1 ? POLYNOMIAL ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) crc = TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFF;
}

// The size of a PNG file whose chunks are all there and all sound. That is far cheaper than decoding it, which may
// never be needed, and a picture damaged anywhere is reported now rather than when it is first drawn.
std::optional<Vector> measurePng(std::string_view bytes) {
  constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
  constexpr size_t CHUNK_FRAME = 12;  // length, type and checksum
  constexpr size_t WIDTH_AT = 16;
  constexpr size_t HEIGHT_AT = 20;
  // Reads four bytes as a big-endian number: 0, 0, 1, 0 gives 256.
  const auto numberAt = [bytes](size_t at) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
  };

  if (!bytes.starts_with(SIGNATURE) || bytes.size() < HEIGHT_AT + 4) return std::nullopt;
  const std::uint32_t width = numberAt(WIDTH_AT);
  const std::uint32_t height = numberAt(HEIGHT_AT);
  if (std::min(width, height) == 0 || std::max(width, height) > LONGEST_SIDE) return std::nullopt;
  // A chunk is its data and 12 bytes round it: a first chunk with 13 bytes of data starts at 8,
  // and the next at 33.
  for (size_t at = SIGNATURE.size(); at + CHUNK_FRAME <= bytes.size(); at += CHUNK_FRAME + numberAt(at)) {
    const size_t length = numberAt(at);
    // The loop condition keeps this subtraction from going below zero, and the test keeps the
    // checksum read below within the file.
    if (length > bytes.size() - at - CHUNK_FRAME) return std::nullopt;  // cut short
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    if (crc32(typeAndData) != numberAt(at + 8 + length)) return std::nullopt;
    // Only a file that reaches its closing chunk has a size; bytes after it are ignored.
    if (typeAndData.starts_with("IEND")) return Vector(width, height);
  }
  return std::nullopt;
}

// The few JPEG files are small enough to be measured by decoding them.
std::optional<Vector> measure(const std::filesystem::path& file) {
  if (file.extension() != ".jpg") return measurePng(readFile(file).value_or(""));
  const Surface surface(IMG_Load(file.c_str()));
  return surface ? std::optional(Vector(surface->w, surface->h)) : std::nullopt;
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& png) {
  return toBitmap(Surface(IMG_Load(png.c_str())));
}

bool Bitmap::save(const std::filesystem::path& png) const {
  const Surface surface = viewOf(*this);
  return surface && IMG_SavePNG(surface.get(), png.c_str()) == 0;
}

Textures::Textures(Files& files, Journal& journal, std::string imageSuffix)
    : files_(files), journal_(journal), imageSuffix_(std::move(imageSuffix)) {}

TexturePtr Textures::load(const std::string& resource, Mipmaps mipmaps) {
  // A picture still in use is shared as it was first loaded, whatever `mipmaps` says now.
  if (auto shared = loaded_[resource].lock()) return shared;

  // Without a dot rfind gives npos, and min turns that into the end of the name.
  const size_t extension = std::min(resource.rfind('.'), resource.size());
  const std::string twin = std::string(resource).insert(extension, imageSuffix_);
  if (twin != resource && files_.hasResource(twin)) {
    // The twin is registered under the plain name, so later loads find it by the name the app
    // uses.
    if (auto texture = measured(resource, twin, mipmaps)) return texture;
    trace("{} cannot be read: {} is drawn in its place", twin, resource);  // a blurred picture beats a hole
  }
  if (auto texture = measured(resource, resource, mipmaps)) return texture;
  journal_.missing(resource);
  return nullptr;
}

TexturePtr Textures::measured(const std::string& resource, const std::string& fileName, Mipmaps mipmaps) {
  const auto file = files_.resource(fileName);
  const auto size = measure(file);
  if (!size) return nullptr;
  auto texture = std::make_shared<const Texture>(Texture{resource, *size, mipmaps, file});
  loaded_[resource] = texture;
  if (watched_) fresh_.push_back(texture);
  return texture;
}

std::vector<TexturePtr> Textures::takeFresh() {
  watched_ = true;
  std::vector<TexturePtr> alive;
  // The exchange empties the queue, so each texture is handed over once; those already released
  // are dropped.
  for (const auto& weak : std::exchange(fresh_, {})) {
    if (auto texture = weak.lock()) alive.push_back(std::move(texture));
  }
  return alive;
}

size_t Textures::bytesInUse() const {
  size_t bytes = 0;
  for (const auto& [name, weak] : loaded_) {
    if (const auto texture = weak.lock()) {
      // Counts four bytes a pixel for live textures, decoded or not, and leaves out the halved
      // copies.
      bytes += static_cast<size_t>(texture->pixelSize.x * texture->pixelSize.y) * Bitmap::BYTES_PER_PIXEL;
    }
  }
  return bytes;
}

}  // namespace jolo
