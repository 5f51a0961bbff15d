#include "services/graphics/sheet_info.h"

#include <nlohmann/json.hpp>

namespace jolo {
namespace {

SheetFrame readFrame(const nlohmann::json& frame) {
  const Vector size(frame.at("width").get<float>(), frame.at("height").get<float>());
  return {.stored = Rect::at({frame.at("x").get<float>(), frame.at("y").get<float>()}, size),
          .sourceCorner = {frame.value("sourceX", 0.F), frame.value("sourceY", 0.F)},
          .sourceSize = {frame.value("sourceWidth", size.x), frame.value("sourceHeight", size.y)}};
}

}  // namespace

std::optional<SheetInfo> SheetInfo::parse(std::string_view json) try {
  const auto table = nlohmann::json::parse(json);
  const auto& sheet = table.at("sheet");

  SheetInfo info;
  info.sheet.contentSize = {sheet.at("sheetContentWidth").get<float>(), sheet.at("sheetContentHeight").get<float>()};
  if (info.sheet.contentSize.x <= 0 || info.sheet.contentSize.y <= 0) return std::nullopt;
  for (const auto& frame : sheet.at("frames")) info.sheet.frames.push_back(readFrame(frame));
  for (const auto& [name, number] : table.at("frameIndex").items()) {
    info.sheet.frames.at(number.get<size_t>() - 1).name = name;
    info.frameIndex[name] = number.get<int>();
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
