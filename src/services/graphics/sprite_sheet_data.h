// The older form of a sheet's frame table, in which frames go by the file names of their pictures.
#pragma once

#include <string>
#include <vector>

#include "base/rect.h"

namespace jolo {

// Every table has a twin for dense screens.
enum class SheetSize { Normal, Double };

struct SpriteSheetData {
  struct Frame {
    std::string name;
    Rect spriteColorRect;  // where the stored pixels lie in the untrimmed picture
    Rect textureRect;      // and in the packed one
    Vector spriteSourceSize;
    bool spriteTrimmed = false;
    bool textureRotated = false;
  };

  std::vector<Frame> frames;
};

}  // namespace jolo
