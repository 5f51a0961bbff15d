// Pictures as the display list knows them. Their pixels are decoded only when a window puts them on the card: as soon
// as they are loaded, or at the latest when they are first drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/rect.h"
#include "engine/device/files.h"

namespace jolo {

// Rows of red, green, blue and straight alpha bytes, from the top.
struct Bitmap {
  static constexpr int BYTES_PER_PIXEL = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static std::optional<Bitmap> load(const std::filesystem::path& png);
  bool save(const std::filesystem::path& png) const;
  const std::uint8_t* at(int x, int y) const { return &pixels[static_cast<size_t>(y * width + x) * BYTES_PER_PIXEL]; }
};

// Type is drawn at a fraction of its size, and stays smooth only with halved copies to draw from.
enum class Mipmaps { No, Yes };

struct Texture {
  static constexpr Rect WHOLE{0, 0, 1, 1};

  std::string name;  // the resource path that the app asked for
  Vector pixelSize;
  Mipmaps mipmaps = Mipmaps::No;
  std::filesystem::path file;    // where the pixels are...
  std::optional<Bitmap> bitmap;  // ...unless they were made at run time
  // Outside this share of the picture nothing needs drawing. Whoever knows better may narrow it.
  mutable Rect ink = WHOLE;
};
using TexturePtr = std::shared_ptr<const Texture>;

// Shares each picture among its users for as long as it has any.
class Textures {
 public:
  Textures(Files& files, Journal& journal, std::string imageSuffix);

  // The picture, or its sharper twin where the screen asks for one and it can be read. Null when it is missing or
  // damaged.
  TexturePtr load(const std::string& resource, Mipmaps mipmaps = Mipmaps::No);
  size_t bytesInUse() const;

  // A window puts pictures on the card ahead of their first drawing. It takes those loaded since it last asked; none
  // are kept for it until it first asks.
  std::vector<TexturePtr> takeFresh();
  // Whether a window is still putting pictures on the card, as it said last.
  bool isUploading() const { return !fresh_.empty() || uploading_; }
  void setUploading(bool uploading) { uploading_ = uploading; }

 private:
  // The picture in `fileName`, registered as `resource`. Null when the file is missing or damaged.
  TexturePtr measured(const std::string& resource, const std::string& fileName, Mipmaps mipmaps);

  Files& files_;
  Journal& journal_;
  std::string imageSuffix_;
  std::map<std::string, std::weak_ptr<const Texture>> loaded_;
  bool watched_ = false;  // by a window that wants the fresh ones
  std::vector<std::weak_ptr<const Texture>> fresh_;
  bool uploading_ = false;
};

}  // namespace jolo
