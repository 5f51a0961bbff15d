// The stopwatch of a game's model. It starts out reset, and the game pauses it.
#pragma once

#include "engine/time/timers.h"

namespace jolo::trevik {

class Clock {
 public:
  explicit Clock(const Timers& timers) : timers_(timers) {}

  // Stopped, at 0.
  void reset();
  // Neither acts during a pause.
  void start();
  void stop();
  // Pauses do not nest: a second one moves the beginning of the pause to now.
  void pause();
  void resume();

  Millis getTime() const;

 private:
  const Timers& timers_;
  Millis accumulated_ = 0;  // by earlier runs
  Millis startTime_ = 0;
  Millis pauseStart_ = 0;
  Millis pausedTotal_ = 0;  // of this run
  bool paused_ = false;
  bool stopped_ = true;
};

}  // namespace jolo::trevik
