// All that a topic gives the tile game. Every field but `sadDelayed` is required.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/vocab.h"
#include "games/twobytwo/scoring.h"

namespace jolo::twobytwo {

struct TwoByTwoSounds {
  std::string LAST_TEN_SECONDS;
  std::string TIME_UP;
  std::string TILE_SLIDES_IN_NEW;  // it was swapped
  std::string TILE_SLIDES_IN_OLD;  // it went back
  std::string TILE_SLIDE_OUT;
  std::string IMMOVABLE_TILE;
  std::string TILES_BEGIN_SLIDE;
  std::string BONUS_SECONDS_10;
  std::string BONUS_SECONDS_20;
  std::string BONUS_SECONDS_50;  // and any other bonus

  const std::string& bonus(int seconds) const {
    return seconds == 10 ? BONUS_SECONDS_10 : seconds == 20 ? BONUS_SECONDS_20 : BONUS_SECONDS_50;
  }
};

struct TwoByTwoParams {
  std::string cwd;  // the folder that holds "images/background.png"
  std::string music;
  std::vector<VocabEntry> vocab;  // ten or more
  bool sadDelayed = false;        // a tile that cannot move stays sad for a moment, not just while it is touched
  std::string iconSprites;        // a sheet with three faces for each word: "bear01" waiting, then happy, then sad
  TwoByTwoSounds sfx;
  // Names a cleared group, which `counts` does not hold yet. A size of 1 is a tile that cannot move.
  std::function<void(const std::string& word, int size, const ComboCounts& counts)> playAudio;
};

}  // namespace jolo::twobytwo
