// Clips by name, each read once. A file that does not load is not remembered, so the next request tries again.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"

namespace jolo {

// The folder and the extension of effects and voices.
constexpr std::string_view clipFormat(bool isApple) {
  return isApple ? "m4a" : "mp3";
}

// "audio/sfx/", "mp3" and "bump" give "audio/sfx/mp3/bump.mp3".
std::string clipFile(std::string_view folder, std::string_view format, std::string_view name);

class ClipCache {
 public:
  explicit ClipCache(Audio& audio) : audio_(audio) {}

  // The cached clip, or else the first of the files that loads.
  ClipPtr load(std::string_view name, std::initializer_list<std::string> files);
  ClipPtr find(std::string_view name) const;

  void unload(std::string_view name) { clips_.erase(std::string(name)); }
  void unload() { clips_.clear(); }

 private:
  Audio& audio_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace jolo
