// The voice game, for any topic: each level records the child in the studio, then quizzes them with their own voice.
#pragma once

#include <optional>

#include "components/activity.h"
#include "games/voice/quiz.h"
#include "games/voice/recordings.h"
#include "games/voice/rehearsal.h"

namespace jolo {
class HiscoresComponent;
class PanelComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::voice_game {

class VoiceScene : public Activity {
 public:
  VoiceScene(Services& app, VoiceGameParams params);

 private:
  void onReplay() override;
  void onMenu() override;

  void startGame();
  void nextLevel();
  void phaseOne();
  void changeToStage();
  void phaseTwo();
  void endPhase();
  void endGame();
  void announce(std::string_view textID, std::function<void()> onComplete);

  const VoiceGameLevel& level() const { return levels_[levelsBegun_ - 1]; }

  VoiceGameParams params_;
  Stage& stage_;
  Studio& studio_;
  ScoreComponent& score_;
  TitleComponent& title_;
  PanelComponent& panel_;
  HiscoresComponent& hiscores_;
  Recordings recordings_;

  std::vector<VoiceGameLevel> levels_;
  size_t levelsBegun_ = 0;
  std::optional<Rehearsal> rehearsal_;
  std::optional<Quiz> quiz_;
};

}  // namespace jolo::voice_game
