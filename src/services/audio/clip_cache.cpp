/*
 * Finds clips by name and reads from disk only those it does not hold yet.
 */
#include "services/audio/clip_cache.h"

#include <fmt/core.h>

namespace jolo {

std::string clipFile(std::string_view folder, std::string_view format, std::string_view name) {
  return fmt::format("{0}{1}/{2}.{1}", folder, format, name);
}

ClipPtr ClipCache::load(std::string_view name, std::initializer_list<std::string> files) {
  // The name alone is the key: once it is cached, the files are not looked at, even if they differ
  // from those of the first request.
  if (ClipPtr cached = find(name)) return cached;
  for (const std::string& file : files) {
    // Order matters, as the first file that loads wins and later ones are mere fallbacks.
    if (ClipPtr clip = audio_.loadSound(file)) return clips_.emplace(name, clip).first->second;
  }
  return nullptr;
}

ClipPtr ClipCache::find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace jolo
