// Phase one of a level: its items pass through the studio, and the child is recorded naming each.
#pragma once

#include <span>

#include "games/voice/voice_game_params.h"

namespace jolo {
struct Services;
}

namespace jolo::voice_game {

class Recordings;
class Studio;

// It runs from its making, and its timers end with it. The items must outlive it.
class Rehearsal : public Owner {
 public:
  Rehearsal(Services& app, const VoiceGameParams& params, Studio& studio, Recordings& recordings,
            std::span<const VoiceGameItem> items, std::function<void()> onComplete,
            std::function<void()> onLastTake = {});

 private:
  void nextItem();
  void bringIn(const VoiceGameItem& item);
  void ask();
  void countDown();
  void record();
  void endRecording();
  void tintItems();

  Services& app_;
  const VoiceGameParams& params_;
  Studio& studio_;
  Recordings& recordings_;
  std::span<const VoiceGameItem> items_;
  std::function<void()> onComplete_;
  std::function<void()> onLastTake_;  // a while before the end: phase two can get ready
  size_t next_ = 0;
  Handle<ItemGroup> current_;
};

}  // namespace jolo::voice_game
