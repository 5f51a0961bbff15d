// One picture tile: a face that waits, cheers or sulks, and a badge when its word is worth more.
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "games/twobytwo/geometry.h"

namespace jolo {
class Sprite;
struct Services;
}  // namespace jolo

namespace jolo::twobytwo {

inline constexpr std::string_view ICON_SHEET = "twoSheet";

class Tile : public Group {
 public:
  static constexpr Millis SWAP_TIME = 150;

  Tile(Services& app, const Geometry& geometry, const std::string& word, int multiplier, Cell cell);

  const std::string& word() const { return word_; }
  Cell cell() const { return cell_; }
  Vector home() const { return geometry_.centreOf(cell_); }

  // The cell is the tile's at once; its picture follows.
  void slideTo(Cell cell, Millis time, Easing easing);
  // From one board height above its cell.
  void dropIn();
  void lift();
  void putDown();

  void sulk();
  void sulkBriefly();
  void calm();
  // Cheers, swells, fades and removes itself.
  void pop();

 private:
  void showFace(std::string_view face);

  Services& app_;
  const Geometry& geometry_;
  std::string word_;
  Cell cell_;
  Sprite& icon_;
  Timer iconTrigger_;
  Transition slide_;
};

}  // namespace jolo::twobytwo
