// Silhouettes: a voice names an animal, and the child finds it among black shapes, against the clock.
#pragma once

#include "animals/silhouette/targets.h"
#include "components/activity.h"

namespace jolo {
class ClockComponent;
class HiscoresComponent;
class PanelComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::silhouette {

class SilhouetteScene : public Activity {
 public:
  explicit SilhouetteScene(Services& app);
  ~SilhouetteScene() override;

 private:
  void onPause() override;
  void onResume() override;
  void onReplay() override;

  Targets& addMeadow();
  void restart();
  void beginLevel();
  void beginTurn();
  void endTurn();
  void endLevel();
  void endGame();

  void sayWord();
  void onTap(const CursorCollision& tap);
  void onRightAnimal(Silhouette& animal);
  void onWrongAnimal(Silhouette& animal, Vector position);
  void praise();
  void guardVoice();

  const Level& level() const { return levels_[level_]; }
  const std::string& word() const { return level()[turn_]; }

  Targets& targets_;
  Group& effects_ = add<Group>();
  Group& hud_ = add<Group>();
  ClockComponent& clock_;
  HiscoresComponent& hiscores_;
  TitleComponent& title_;
  PanelComponent& panel_;

  std::vector<Level> levels_;
  size_t level_ = 0;
  size_t turn_ = 0;
  bool answering_ = false;
  bool voiceGuard_ = false;  // found animals keep quiet
};

}  // namespace jolo::silhouette
