// Phase two of a level: the child's own recordings ask for one of the options on the stage.
#pragma once

#include <span>

#include "engine/time/timers.h"
#include "games/voice/voice_game_params.h"

namespace jolo {
class ScoreComponent;
struct Services;
}  // namespace jolo

namespace jolo::voice_game {

class Recordings;
class Stage;

// It runs from its making, and its timers and touch listeners end with it. The turns must outlive it.
class Quiz : public Owner {
 public:
  Quiz(Services& app, const VoiceGameParams& params, Stage& stage, Recordings& recordings, ScoreComponent& score,
       std::span<const VoiceGameTurn> turns, std::function<void()> onComplete);

 private:
  void beginTurn();
  void seat(const VoiceGameItem& item);
  void ask();
  void listenAgain();

  bool onTouch(ItemGroup& option, const TouchEvent& touch);
  void onRightOption(ItemGroup& option);
  void onWrongOption(ItemGroup& option);
  void applaud(const ItemGroup& option);
  void sendOff(Handle<ItemGroup> option);
  void after(Millis delay, std::function<void()> action);

  const VoiceGameTurn& turn() const { return turns_.front(); }

  Services& app_;
  const VoiceGameParams& params_;
  Stage& stage_;
  Recordings& recordings_;
  ScoreComponent& score_;
  std::span<const VoiceGameTurn> turns_;  // the current one and those to come
  std::function<void()> onComplete_;
  std::vector<ItemGroup*> untouched_;  // of the current turn's options, until it is answered
  bool touchesOn_ = false;
  Timer listenGate_;
};

}  // namespace jolo::voice_game
