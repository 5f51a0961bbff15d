// A picture cut into frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/rect.h"
#include "engine/display/texture.h"

namespace jolo {

struct SheetFrame {
  std::string name;
  Rect stored;          // where its pixels lie in the sheet
  Vector sourceCorner;  // where those lie in the untrimmed picture
  Vector sourceSize;    // of the untrimmed picture
};

struct ImageSheet {
  TexturePtr texture;
  Vector contentSize;  // of the whole sheet, in the units of its frames; a sharper picture is cut in proportion
  std::vector<SheetFrame> frames;

  // A stored rectangle as shares of the picture.
  Rect uv(const Rect& stored) const {
    return Rect::at({stored.left / contentSize.x, stored.top / contentSize.y},
                    {stored.width() / contentSize.x, stored.height() / contentSize.y});
  }
};
using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

}  // namespace jolo
