// The centred lines that are on the screen together. It tells each of its words when to swell, shrink and fade.
#pragma once

#include <vector>

#include "games/karaoke/karaoke_params.h"
#include "games/karaoke/region_parser.h"

namespace jolo {
class Group;
}

namespace jolo::karaoke {

class Sentence {
 public:
  // The words lie in `view` itself, so that the sparkles put beside them outlast the sentence.
  Sentence(Services& app, Group& view, const RegionSentence& region, const KaraokeParams& params);
  Sentence(const Sentence&) = delete;
  Sentence& operator=(const Sentence&) = delete;
  ~Sentence();

  bool isOver(Millis time) const { return time >= disappear_; }
  void onTick(Millis time);

 private:
  Millis disappear_;
  std::vector<std::vector<Word*>> lines_;
};

}  // namespace jolo::karaoke
