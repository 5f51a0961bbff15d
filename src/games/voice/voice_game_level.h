// What a topic deals the voice game: things to name in the studio, and questions about them for the stage.
#pragma once

#include <vector>

#include "config/vocab.h"

namespace jolo::voice_game {

struct VoiceGameItem {
  const VocabEntry* entry = nullptr;
  int count = 1;     // 1 for one of the thing, 2 for several
  int position = 0;  // from 1, in its level's items or its turn's options
};

struct VoiceGameTurn {
  std::vector<VoiceGameItem> options;
  int correct = 0;  // the position of the right option

  const VoiceGameItem& answer() const { return options.at(static_cast<size_t>(correct - 1)); }
};

struct VoiceGameLevel {
  std::vector<VoiceGameItem> items;
  std::vector<VoiceGameTurn> turns;  // may also ask for the items of earlier levels
};

}  // namespace jolo::voice_game
