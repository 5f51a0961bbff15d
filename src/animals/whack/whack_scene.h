// Touch-the-animal: a voice names an animal, and the child touches it before it sinks back into its hole.
#pragma once

#include "animals/puppet/animal_sprite.h"
#include "animals/whack/level_generator.h"
#include "animals/whack/popup_figure.h"
#include "components/activity.h"
#include "components/hud/stopwatch.h"

namespace jolo {
// The scene's header names these four types only by reference, so forward declarations are enough
// and their headers stay out of it.
class HiscoresComponent;
class PanelComponent;
class ScoreComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::whack {

class Meadow;
class PopupAnimal;

class WhackScene : public Activity {
 public:
  explicit WhackScene(Services& app);

 private:
  void onPause() override;
  void onResume() override;
  void onReplay() override;

  void startGame();
  void beginLevel();
  void beginTurn();
  void endTurn();
  void endLevel();
  void endGame();

  void placeAnimal(const Turn::Placement& placement);
  Rect openSky() const;
  void sayPrompt();
  void onRightAnimal(PopupAnimal& animal);
  void onWrongAnimal(PopupAnimal& animal);
  void floatScore(int points, Color color, Vector hole);

  // The index is unchecked, so level_ must be below levels_.size(). The reference dies when
  // levels_ is refilled.
  const Level& level() const { return levels_[level_]; }
  // Reads through level(), so a change of level_ also changes the list that turn_ indexes.
  const Turn& turn() const { return level().turns[turn_]; }

  AnimalSheet sheet_;
  std::vector<PopupFigure> figures_;  // of every animal that may pop up
  Group& meadows_ = add<Group>();
  Group& floatingScores_ = add<Group>();
  // These four have no initializer here, so the constructor must bind them. By then both groups
  // above have been added.
  ScoreComponent& score_;
  TitleComponent& title_;
  PanelComponent& panel_;
  HiscoresComponent& hiscores_;

  std::vector<Level> levels_;
  size_t level_ = 0;
  size_t turn_ = 0;
  Meadow* meadow_ = nullptr;
  int targetsLeft_ = 0;
  int mistakes_ = 0;
  Stopwatch sinceRise_;
  // Empty means no channel, which keeps channel 0 usable as a value.
  std::optional<int> promptChannel_;
};

}  // namespace jolo::whack
