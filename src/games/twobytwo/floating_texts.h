// The points and seconds that rise from a cleared group and fly to the HUD. They count only once they get there,
// so clearing this layer takes them back.
#pragma once

#include <functional>

#include "engine/display/group.h"
#include "games/twobytwo/twobytwo_params.h"

namespace jolo {
struct Services;
}

namespace jolo::twobytwo {

class FloatingTexts : public Group {
 public:
  FloatingTexts(Services& app, const TwoByTwoSounds& sfx) : app_(app), sfx_(sfx) {}

  void show(Reward reward, Vector place);

 private:
  void showPoints(int points, Vector place);
  void showBonus(int seconds, Vector place);
  DisplayObject& write(const std::string& text, Color color, Vector place);
  void fly(DisplayObject& text, Vector goal, std::function<void()> onArrival);
  float screenWidth() const;

  Services& app_;
  const TwoByTwoSounds& sfx_;
};

}  // namespace jolo::twobytwo
