// Scores the tapped words. Each word of an unbroken run within a sentence is worth more than the one before.
#pragma once

#include "base/owner.h"

namespace jolo {
struct Services;
}

namespace jolo::karaoke {

class Word;

class ScoreKeeper : public Owner {
 public:
  explicit ScoreKeeper(Services& app);

 private:
  void onWordTouched(const Word& word);
  void onWordFinished(const Word& word);

  Services& app_;
  int streak_ = 0;
};

}  // namespace jolo::karaoke
