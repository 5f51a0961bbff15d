// The game's timers, which pause, resume and end together.
#pragma once

#include <vector>

#include "engine/time/timers.h"

namespace jolo {

class Trigger {
 public:
  explicit Trigger(Timers& timers) : timers_(timers) {}

  // A timer made during a pause is not paused.
  Timer create(const Owner& owner, Millis delay, std::function<void()> action, int repeats = 1);
  // The timer runs on, but is no longer the game's.
  void remove(const Timer& timer) { std::erase(registry_, timer); }

  void pauseAll();
  void resumeAll();
  void cancelAll();

 private:
  Timers& timers_;
  std::vector<Timer> registry_;
};

}  // namespace jolo
