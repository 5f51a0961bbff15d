// All that a topic gives the voice game. Every field is required.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "games/voice/animator.h"
#include "games/voice/compositor.h"

namespace jolo::voice_game {

struct VoiceGameParams {
  using ItemSound = std::function<void(const VoiceGameItem&)>;

  // A recording's file name is these two joined, so items with the same tag share one.
  std::string audioFileName;
  std::function<std::string(const VoiceGameItem&)> audioFileTag;

  Millis RECORD_TIME = 0;
  Millis COUNTDOWN_DELAY = 0;  // from the question to the first light

  std::function<std::vector<VoiceGameLevel>()> build;  // for every new game
  std::unique_ptr<Compositor> compositor;
  std::unique_ptr<Animator> animator;

  ItemSound playQuestion;       // names the item in the studio
  ItemSound playCorrectAnswer;  // these two name the option that was touched
  ItemSound playWrongAnswer;
  ItemSound playItemEnterSound;  // as it enters the studio
  ItemSound playItemExitSound;   // as a wrong option leaves the stage

  std::string recordingName(const VoiceGameItem& item) const { return audioFileName + audioFileTag(item); }
};

}  // namespace jolo::voice_game
