#include "services/graphics/assets.h"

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

  // A sheet is seldom full, and what lies below its frames need not even be decoded.
  Rect used;
  for (const SheetFrame& frame : info->sheet.frames) used = used.joined(frame.stored);
  Rect& ink = info->sheet.texture->ink;
  ink = ink.clipped(info->sheet.uv(used));
  return std::move(*info);
}

}  // namespace jolo
