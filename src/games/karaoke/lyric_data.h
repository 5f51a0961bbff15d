// Draft lyrics of the songs that have no recording, sung at an even pace. The app itself reads only regions files.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace jolo::karaoke {

struct LyricData {
  std::string_view songName;
  std::string_view lyrics;  // "/" breaks a line and "|" ends a sentence

  // A whole regions file on one line: its rows are joined by a backslash and an "n".
  std::string regions() const;
};

std::span<const LyricData> lyricData();

}  // namespace jolo::karaoke
