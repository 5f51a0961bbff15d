// What the rules hand to the player: one clip, and what to show should it be missing.
#pragma once

#include <string>

namespace jolo::voice {

struct Cue {
  std::string file;  // under the resources
  std::string subtitle;
  int subtitleTime = 0;  // ms
  bool important = false;
  bool tellsChannel = true;  // whether the caller gets to know the channel
};

}  // namespace jolo::voice
