/*
 * Reads a sprite sheet's JSON table into frames and an index from name to frame number. parse is
 * all or nothing: a missing key or unusable value throws inside it and comes out as an empty
 * result.
 */
#include "services/graphics/sheet_info.h"

#include "base/json_number.h"

namespace jolo {
namespace {

float coordinate(const nlohmann::json& value) {
  return jsonNumber<float>(value);
}

SheetFrame readFrame(const nlohmann::json& frame) {
  const Vector size(coordinate(frame.at("width")), coordinate(frame.at("height")));
  // The source fields are optional. A frame of 40 by 30 without them gets corner 0, 0 and source
  // size 40 by 30, as an untrimmed picture.
  return {.stored = Rect::at({coordinate(frame.at("x")), coordinate(frame.at("y"))}, size),
          .sourceCorner = {jsonField(frame, "sourceX", 0.F), jsonField(frame, "sourceY", 0.F)},
          .sourceSize = {jsonField(frame, "sourceWidth", size.x), jsonField(frame, "sourceHeight", size.y)}};
}

}  // namespace

std::optional<SheetInfo> SheetInfo::parse(std::string_view json) try {
  const auto table = nlohmann::json::parse(json);
  const auto& sheet = table.at("sheet");

  SheetInfo info;
  info.sheet.contentSize = {coordinate(sheet.at("sheetContentWidth")), coordinate(sheet.at("sheetContentHeight"))};
  if (info.sheet.contentSize.x <= 0 || info.sheet.contentSize.y <= 0) return std::nullopt;
  for (const auto& frame : sheet.at("frames")) info.sheet.frames.push_back(readFrame(frame));
  // Frames count from 1.
  const int frameCount = static_cast<int>(info.sheet.frames.size());
  for (const auto& [name, number] : table.at("frameIndex").items()) {
    // The range makes frame - 1 a valid position: of 3 frames, number 3 names element 2. The
    // frames must therefore be read first.
    const int frame = jsonNumber(number, 1, frameCount);
    info.sheet.frames[static_cast<size_t>(frame - 1)].name = name;
    info.frameIndex[name] = frame;
  }
  return info;
} catch (const std::exception&) {
  return std::nullopt;
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
  const auto found = frameIndex.find(name);
  return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace jolo
