// Drags a row or a list along one axis, with a rubber band at each end and a glide after the finger has left.
#pragma once

#include <functional>
#include <optional>

#include "engine/display/display_object.h"

namespace jolo {

struct Services;

struct ScrollerOptions {
  float Vector::*axis = &Vector::x;
  float lowest = 0;  // the ends of the row's travel
  float highest = 0;
  float reach = 190;       // how far past an end it can be pulled
  float glideDivisor = 7;  // each frame covers this share of what is left
  // Chooses where a row that was let go between its ends comes to rest, given where it is heading.
  std::function<float(float)> snap;
};

class Scroller : public Owner {
 public:
  // The row must outlive the scroller.
  Scroller(Services& app, DisplayObject& row, ScrollerOptions options);

  void glideTo(float target) { target_ = target; }

  // Give it the touches of whatever drags the row. True when the touch has ended as a tap.
  bool onTouch(DisplayObject& touched, const TouchEvent& touch);

 private:
  struct Drag {
    int touchID;
    float grip;  // the row's position less the finger's
    float distance = 0;
  };

  float position() const { return row_.position().*options_.axis; }
  void setPosition(float position);
  float along(Vector point) const;
  float stretched(float pulledTo) const;
  float restingPlace(bool flung) const;
  void onEnterFrame();

  Services& app_;
  DisplayObject& row_;
  ScrollerOptions options_;
  std::optional<Drag> drag_;
  std::optional<float> target_;
  float lastMove_ = 0;
};

}  // namespace jolo
