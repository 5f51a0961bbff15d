// The recording studio: a desk with a microphone, and lights that count down to the child's turn to speak.
#pragma once

#include <array>

#include "games/voice/sliding_set.h"

namespace jolo {
class Overlay;
}

namespace jolo::voice_game {

class Studio : public SlidingSet {
 public:
  // It starts on the screen, in the dark.
  explicit Studio(Services& app);

  // From the first light to the recording: long enough for the taught language to name an item.
  const Millis COUNTDOWN_TIME;

  void enter();
  void exit();
  void reset();

  void countdown();
  // These two only move the microphone and the lights.
  void startRecording();
  void endRecording();

 private:
  // The desk is let go once the studio is out of sight, so that it is not on the card beside the stage's pictures.
  void placeDesk();
  DisplayObject& addProp(const char* frame, Vector position);
  void switchOn(DisplayObject& light);
  void switchOffCountLights();

  float propScale_;
  float deskY_;
  Handle<DisplayObject> desk_;
  std::array<DisplayObject*, 3> countLights_{};
  DisplayObject* recordingLight_;
  DisplayObject* microphone_;
  Overlay* overlay_;
};

}  // namespace jolo::voice_game
