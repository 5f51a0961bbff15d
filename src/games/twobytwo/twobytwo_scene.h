// The tile game of any topic: against the clock, the child swaps neighbouring pictures so that equal ones meet.
#pragma once

#include "components/activity.h"
#include "games/twobytwo/twobytwo_params.h"
#include "services/graphics/assets.h"

namespace jolo {
class ClockComponent;
class HiscoresComponent;
class PanelComponent;
class ScoreComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::twobytwo {

class Grid;

class TwoByTwoScene : public Activity {
 public:
  // Throws std::invalid_argument for a vocabulary of fewer than ten words.
  TwoByTwoScene(Services& app, TwoByTwoParams params);

 private:
  void onPause() override;
  void onResume() override;
  void onReplay() override;

  void addBackground();
  void listen();
  void startGame();
  void beginPlay();
  void endGame(const std::string& reason);
  void showHiscores();

  const TwoByTwoParams params_;
  SheetUse sheet_;
  Group& boardLayer_ = add<Group>();
  ScoreComponent& score_;
  ClockComponent& clock_;
  HiscoresComponent& hiscores_;
  TitleComponent& title_;
  PanelComponent& panel_;
  Grid& grid_;
};

}  // namespace jolo::twobytwo
