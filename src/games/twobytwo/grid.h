// The board on the screen. It drives the model through the cascade (clear, fall, refill, until all is still),
// shows each step, and says when the game is over.
#pragma once

#include "games/twobytwo/floating_texts.h"
#include "games/twobytwo/tile_touch.h"

namespace jolo {
class ClockComponent;
}

namespace jolo::twobytwo {

struct GameOver {
  std::string title;  // the reason, for the banner
};

class Grid : public Group {
 public:
  Grid(Services& app, const TwoByTwoParams& params, const ClockComponent& clock);

  // An empty board for a new game.
  void reset(Model model);
  // Deals, and from then on watches the clock.
  void start();
  // Leaves the tiles where they are. Points that are still flying are lost.
  void stop();
  void removeTiles();

 private:
  void onRelease(Cell from, std::optional<Cell> target);
  void settle();
  void scoreGroupsFrom(size_t index);
  void fall();
  void spawn();
  void slideOn();
  void comeToRest();

  void score(const TileGroup& group);
  void popTile(Cell cell, int points);
  void addTile(Cell cell);
  bool slideTiles(CellAction::Kind kind, Millis time, Easing easing);

  void endForLackOfTime();
  void endForLackOfMoves();
  void endGame(std::string_view titleID);

  Services& app_;
  const TwoByTwoParams& params_;
  const ClockComponent& clock_;
  const Geometry geometry_;

  Group& tileLayer_ = add<Group>();
  Group& particleLayer_ = add<Group>();
  FloatingTexts& texts_;
  TileTouch input_;

  Model model_;
  ComboCounts counts_;
  std::vector<Tile*> tiles_;  // without those that have been popped
  Scope cascade_;
  Scope ending_;  // the two ways to end, of which the first to come cancels the other
};

}  // namespace jolo::twobytwo
