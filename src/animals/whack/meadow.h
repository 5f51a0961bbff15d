// The scenery of one level: grass, rows of holes and a foreground.
#pragma once

#include <vector>

#include "animals/whack/level_generator.h"
#include "animals/whack/popup_figure.h"
#include "engine/display/group.h"
#include "services/graphics/assets.h"

namespace jolo {
struct Services;
}

namespace jolo::whack {

struct Hole {
  Group& group;  // for its animal: between the back of the hole and its front
  Vector centre;
};

class Meadow : public Group {
 public:
  // Every animal of `figures` shows its face in every hole, and where one rises beside the HUD, outside
  // `openSky`, it stays under the sky's top.
  Meadow(Services& app, const Level& level, const Rect& openSky, const std::vector<PopupFigure>& figures);

  // From the back row to the front, and from left to right.
  const std::vector<Hole>& holes() const { return holes_; }
  void emptyHoles();

 private:
  void addTufts();
  void addHole(Group& backs, Group& fronts, Vector centre);
  void addPicture(Group& layer, const std::string& name, Vector size, Vector centre, bool mirrored);

  Services& app_;
  SheetUse tufts_;
  std::vector<Hole> holes_;
};

}  // namespace jolo::whack
