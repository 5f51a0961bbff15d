// The frame table of a sprite sheet. Frames are numbered from 1, in the byte order of their names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/image_sheet.h"

namespace jolo {

struct SheetInfo {
  // The table as its JSON file has it, without a picture. None when the text is no such table.
  static std::optional<SheetInfo> parse(std::string_view json);

  const ImageSheet& getSheet() const { return sheet; }
  std::optional<int> getFrameIndex(std::string_view name) const;

  ImageSheet sheet;
  std::map<std::string, int, std::less<>> frameIndex;
};

}  // namespace jolo
