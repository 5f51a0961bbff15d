// The child's finger on the board. It drags one tile at a time, and only towards a swap that makes a group.
#pragma once

#include <functional>
#include <optional>

#include "games/twobytwo/model.h"
#include "games/twobytwo/tile.h"
#include "games/twobytwo/twobytwo_params.h"

namespace jolo::twobytwo {

class TileTouch : public Owner {
 public:
  // `target` is the cell to swap with, or nothing when the tile went back.
  using OnRelease = std::function<void(Cell from, std::optional<Cell> target)>;

  TileTouch(Services& app, const TwoByTwoParams& params, const Geometry& geometry, OnRelease onRelease);

  void listenTo(Tile& tile);

  void enable(LegalMoves moves) { moves_ = std::move(moves); }
  void disable();
  // Puts a held tile back at once, as if it had never been touched.
  void letGo();

 private:
  void onTouch(Tile& tile, const TouchEvent& event);
  void grab(Tile& tile, int finger);
  void refuse(Tile& tile);
  void drag(Tile& tile, Vector pull);
  void sendBack(Tile& tile);
  void release(Tile& tile, std::optional<Cell> target);

  const std::vector<Direction>& waysOut(const Tile& tile) const { return moves_->directions.at(tile.cell()); }

  Services& app_;
  const TwoByTwoParams& params_;
  const Geometry& geometry_;
  OnRelease onRelease_;
  std::optional<LegalMoves> moves_;  // nothing while input is off
  Handle<Tile> grabbed_;
  int finger_ = 0;
};

}  // namespace jolo::twobytwo
