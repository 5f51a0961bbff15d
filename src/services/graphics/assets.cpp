#include "services/graphics/assets.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/lists.h"
#include "base/text.h"
#include "engine/engine.h"

namespace jolo {

void Assets::add(std::string_view id, std::string_view path) {
  ++entries_.try_emplace(std::string(id), Entry{std::string(path)}).first->second.users;
}

void Assets::remove(std::string_view id) {
  const auto found = entries_.find(id);
  if (found != entries_.end() && --found->second.users == 0) entries_.erase(found);
}

Assets::Entry& Assets::entry(std::string_view id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) throw std::logic_error("no sheet is registered as " + std::string(id));
  return found->second;
}

std::shared_ptr<const SheetInfo> Assets::get(std::string_view id) {
  Entry& sheet = entry(id);
  if (!sheet.info) sheet.info = std::make_shared<const SheetInfo>(load(sheet.path));
  return sheet.info;
}

// A frame that lies outside its sheet draws nothing at all. It is reported, and then is missing like a frame that the
// table never had, so that it becomes a plain shape; the others keep their numbers. A picture smaller than the table
// says was not made for it, and is reported too.
void Assets::checkFit(SheetInfo& info, const std::string& picture) const {
  const Rect whole = Rect::at({0, 0}, info.sheet.contentSize);
  for (SheetFrame& frame : info.sheet.frames) {
    const Rect& stored = frame.stored;
    if (whole.contains(stored.topLeft()) && whole.contains({stored.right, stored.bottom})) continue;
    engine_.journal.missing(fmt::format("{}: {} lies outside the picture", picture, frame.name));
    info.frameIndex.erase(frame.name);
    frame.stored = {};
  }
  const Vector pixels = info.sheet.texture->pixelSize;
  if (pixels.x < info.sheet.contentSize.x || pixels.y < info.sheet.contentSize.y) {
    engine_.journal.missing(fmt::format("{}: smaller than its frame table", picture));
  }
}

std::vector<std::string> Assets::list() const {
  return keys(entries_);
}

SheetInfo Assets::load(const std::string& path) {
  const std::string stem = replaceAll(path, ".", "/");
  auto info = SheetInfo::parse(readFile(engine_.files.resource(stem + ".json")).value_or(""));
  if (!info) {
    engine_.journal.missing(stem + ".json");
    return {};
  }
  info->sheet.texture = engine_.textures.load(stem + ".png");
  if (!info->sheet.texture) return {};
  checkFit(*info, stem + ".png");

  // A sheet is seldom full, and what lies below its frames need not even be decoded.
  Rect used;
  for (const SheetFrame& frame : info->sheet.frames) used = used.joined(frame.stored);
  Rect& ink = info->sheet.texture->ink;
  ink = ink.clipped(info->sheet.uv(used));
  return std::move(*info);
}

}  // namespace jolo
