// What spelling and its Chinese twin share: six pages of meadow, a board on each, and a clock that runs while one is
// being solved. A game supplies the rules.
#pragma once

#include "animals/puppet/animal_sprite.h"
#include "animals/spell/board.h"
#include "components/activity.h"
#include "games/parallax_backdrop.h"

namespace jolo {
class ClockComponent;
class HiscoresComponent;
class PanelComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::spell {

struct BoardRules {
  float attraction;
  Millis fadeInTime;
  ParallaxOptions backdrop;
};

class BoardScene : public Activity {
 public:
  ~BoardScene() override;

 protected:
  // A game calls `newGame` when it is ready.
  BoardScene(Services& app, BoardRules rules);
  void newGame();

  // Chooses the levels and puts their animals on the pages from 1.
  virtual void placeAnimals() = 0;
  // Lays out the holes and balls of the level.
  virtual void setUp(Board& board) = 0;
  virtual void onLevelStart(Board& /*board*/) {}
  // Asked every frame of play.
  virtual bool judge(const Board& board) = 0;
  virtual void celebrate(Board& /*board*/) {}
  // Gets rid of the board that a replay interrupts.
  virtual void discard(Board& board) { board.remove(); }

  ParallaxBackdrop& backdrop() { return backdrop_; }
  size_t level() const { return level_; }  // from 0
  static int pageOf(size_t level) { return static_cast<int>(level) + 1; }
  // Balls start in a heap at the top, each nudged by this much so that they push each other apart.
  static constexpr Vector BALL_START{240, 30};
  int nudge();

 private:
  void onPause() override;
  void onResume() override;
  void onReplay() override;

  void fenceOffHud();
  void buildLevel();
  void startLevel();
  void completeLevel();
  void endLevel();
  void endGame();
  void offerPause(bool offered);
  bool isLastLevel() const;

  BoardRules rules_;
  AnimalSheet sheet_;
  ParallaxBackdrop& backdrop_;
  Group& hud_ = add<Group>();
  Group& game_ = add<Group>();
  Group& effects_ = add<Group>();
  HiscoresComponent& hiscores_;
  TitleComponent& title_;
  PanelComponent& panel_;
  ClockComponent& clock_;

  size_t level_ = 0;
  Handle<Board> board_;
};

}  // namespace jolo::spell
