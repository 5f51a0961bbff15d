#include "engine/window/row_reader.h"

#include <png.h>

#include <algorithm>

namespace jolo {
namespace {

// libpng reports damage by a long jump, so the functions that call it hold nothing with a destructor.
class PngRows final : public RowReader {
 public:
  explicit PngRows(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rbe")) {}
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows() override {
    png_destroy_read_struct(&png_, &info_, nullptr);
    if (file_) std::fclose(file_);
  }

  // False for anything but a PNG of that size whose rows come in order.
  bool start(Vector size) {
    if (!file_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // each chunk has a checksum of its own
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE &&
           size == Vector(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
  }

  bool read(std::span<std::uint8_t> row) override {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, row.data(), nullptr);
    return true;
  }

 private:
  static void onError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

  std::FILE* file_;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, nullptr);
  png_infop info_ = png_create_info_struct(png_);
};

class BitmapRows final : public RowReader {
 public:
  explicit BitmapRows(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  bool read(std::span<std::uint8_t> row) override {
    std::copy_n(bitmap_.at(0, next_++), row.size(), row.begin());
    return true;
  }

 private:
  Bitmap bitmap_;
  int next_ = 0;
};

}  // namespace

std::unique_ptr<RowReader> RowReader::open(const Texture& texture) {
  if (texture.bitmap) return std::make_unique<BitmapRows>(*texture.bitmap);
  if (auto png = std::make_unique<PngRows>(texture.file); png->start(texture.pixelSize)) return png;

  auto whole = Bitmap::load(texture.file);
  if (!whole || Vector(whole->width, whole->height) != texture.pixelSize) return nullptr;
  return std::make_unique<BitmapRows>(std::move(*whole));
}

}  // namespace jolo
