// The named moments of a song at which its topic wants to do something.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/millis.h"

namespace jolo::karaoke {

struct SongMarker {
  std::string name;
  Millis time = 0;
  bool passed = false;
};

// Those that still lie ahead of a song that begins at `start`.
inline std::vector<SongMarker> parseMarkers(const std::map<std::string, Millis>& markers, Millis start) {
  std::vector<SongMarker> ahead;
  for (const auto& [name, time] : markers) {
    if (time >= start) ahead.push_back({name, time});
  }
  return ahead;
}

}  // namespace jolo::karaoke
