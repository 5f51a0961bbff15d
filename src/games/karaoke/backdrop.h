// The baize behind a song, under a tint that a topic can fade from colour to colour. A pause does not hold the fade.
#pragma once

#include "engine/display/group.h"

namespace jolo {
struct Services;
enum class Orientation;
}  // namespace jolo

namespace jolo::karaoke {

// The cloth alone, large enough for every screen.
std::unique_ptr<DisplayObject> createBaize(Services& app, float alpha);

class Backdrop : public Group {
 public:
  Backdrop(Services& app, Orientation orientation);

  Color color() const { return color_; }
  void set(Color rgb, float brightness = 1);
  // Ends on the colour, or less than one frame's step short of it.
  void to(Color rgb, Millis time = SECOND, float brightness = 1);

 private:
  void fade();

  DisplayObject* tint_;
  Color color_;
  Color step_;
  int stepsLeft_ = 0;
};

}  // namespace jolo::karaoke
