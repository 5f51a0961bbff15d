// Lets a repeated command through now and then; the more it is asked for, the sooner.
#pragma once

#include "engine/time/timers.h"

namespace jolo {

class CommandThrottle : public Owner {
 public:
  explicit CommandThrottle(Timers& timers) : timers_(timers) {}

  // Runs the command now or never.
  void push(const std::function<void()>& command, std::optional<Millis> coolDown = {});

 private:
  static constexpr Millis BASE_DELAY = 500;

  Timers& timers_;
  Millis delay_ = BASE_DELAY;
  Timer coolDown_;
  Timer reset_;
};

}  // namespace jolo
