// One step of one finger.
#pragma once

#include "base/vector.h"

namespace jolo {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;
  Vector position;  // content units
  Vector start;     // where the finger came down

  bool began() const { return phase == TouchPhase::Began; }
  bool moved() const { return phase == TouchPhase::Moved; }
  bool ended() const { return phase == TouchPhase::Ended; }
  // Ended or cancelled: no further event of this touch follows.
  bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace jolo
