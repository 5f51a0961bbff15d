// Adds up the time for which it has been running and not paused. It starts out stopped.
#pragma once

#include "engine/time/timers.h"

namespace jolo {

class Stopwatch {
 public:
  explicit Stopwatch(const Timers& timers) : timers_(timers) {}

  Millis elapsed() const { return banked_ + (stopped_ || paused_ ? 0 : timers_.now() - since_); }
  bool isStopped() const { return stopped_; }
  bool isPaused() const { return paused_; }

  // Neither acts during a pause.
  void start() { set(paused_ && stopped_, paused_); }
  void stop() { set(!paused_ || stopped_, paused_); }
  void pause() { set(stopped_, true); }
  void resume() { set(stopped_, false); }

  void add(Millis time) { banked_ += time; }
  void reset(Millis time = 0) {
    set(true, false);
    banked_ = time;
  }

 private:
  void set(bool stopped, bool paused) {
    banked_ = elapsed();
    since_ = timers_.now();
    stopped_ = stopped;
    paused_ = paused;
  }

  const Timers& timers_;
  Millis banked_ = 0;
  Millis since_ = 0;
  bool stopped_ = true;
  bool paused_ = false;
};

}  // namespace jolo
