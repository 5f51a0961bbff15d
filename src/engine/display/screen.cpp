#include "engine/display/screen.h"

#include <algorithm>

namespace jolo {
namespace {

constexpr float WIDEST = 16.F / 9;
constexpr float NARROWEST = 4.F / 3;

}  // namespace

Screen::Screen(Vector pixels, const ContentSettings& content)
    : pixelSize(pixels),
      contentSize(content.size),
      contentScale(std::max(content.size.x / pixels.x, content.size.y / pixels.y)) {
  // From the aspect ratio rather than the scale, so that the side that fits is exactly the content's.
  const float aspect = std::clamp(pixels.x / pixels.y, NARROWEST, WIDEST);
  visible = Rect::around(contentSize / 2, {std::max(contentSize.x, contentSize.y * aspect),
                                           std::max(contentSize.y, contentSize.x / aspect)});
  if (std::min(pixels.x / contentSize.x, pixels.y / contentSize.y) >= content.imageSuffixScale) {
    imageSuffix = content.imageSuffix;
  }
}

Transform Screen::contentToPixels() const {
  return Transform::from(pixelSize / 2, 0, Vector(1, 1) / contentScale) * Transform::from(-contentSize / 2);
}

}  // namespace jolo
