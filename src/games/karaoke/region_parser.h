// Reads a song's regions file, which says when each word is sung and when each sentence comes and goes.
//
// Four lines of header are followed by rows in fixed columns, in any order:
//
//   xxx                         00:00:01.000
//   Hello,                      00:00:01.200  00:00:01.500  00:00:00.300
//
// "xxx" opens a sentence and closes the one before, "---" breaks a line, "ooo" closes a sentence for good, and "^^^"
// closes it until a later marker moves its end. The last "xxx" only closes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/millis.h"

namespace jolo {
class Files;
class Journal;
}  // namespace jolo

namespace jolo::karaoke {

// The silence that opens a song's MP3. The regions file does not count it.
inline constexpr Millis LEAD_IN = 250;

struct RegionWord {
  std::string word;  // as shown, with its punctuation
  Millis inPoint = 0;
  Millis outPoint = 0;
  int count = 0;  // its number in the whole song, from 1
};

using RegionLine = std::vector<RegionWord>;

struct RegionSentence {
  Millis appear = 0;
  Millis disappear = 0;
  std::vector<RegionLine> lines;
};

using Lyrics = std::vector<RegionSentence>;

using RegionFault = std::function<void(const std::string& what)>;

// A row that makes no sense is skipped, and a file that ends inside a sentence with words, as one cut short does,
// loses that sentence; each is reported, to the console unless `report` says otherwise. `offset` moves every time but
// an in-time of 0.
Lyrics parseRegions(std::string_view text, Millis offset = 0, const RegionFault& report = {});

// A song without a regions file, or with one that holds no sentence, has no lyrics, and the file is reported missing,
// as is each fault of a file that has some.
// Apple devices do not play the lead-in; all others wait for it.
Lyrics loadRegions(const Files& files, Journal& journal, std::string_view songName, Millis audioOffset, bool isApple);

}  // namespace jolo::karaoke
