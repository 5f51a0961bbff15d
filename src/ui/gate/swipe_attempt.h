// The parental gate's rule: exactly so many fingers, down together, each of which goes far enough the named way.
#pragma once

#include <map>

#include "engine/display/touch_event.h"

namespace jolo {

class SwipeAttempt {
 public:
  enum class Verdict { Pending, Passed, Failed };

  // `direction` has length 1.
  SwipeAttempt(Vector direction, size_t fingers) : direction_(direction), fingersWanted_(fingers) {}

  // Pending until the last finger lifts. A cancelled touch fails at once.
  Verdict onTouch(const TouchEvent& touch);

 private:
  Verdict judge() const;

  Vector direction_;
  size_t fingersWanted_;
  std::map<int, Verdict> fingers_;  // by touch id
};

}  // namespace jolo
