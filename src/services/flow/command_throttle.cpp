/*
 * Runs a command at once unless a cool-down is pending; 500 ms without a push restores the full
 * delay.
 */
#include "services/flow/command_throttle.h"

namespace jolo {

void CommandThrottle::push(const std::function<void()>& command, std::optional<Millis> coolDown) {
  constexpr double SHRINK = 0.95;
  reset_.cancel();
  reset_ = timers_.after(*this, BASE_DELAY, [this] { delay_ = BASE_DELAY; });

  if (coolDown_.pending()) {
    // Shortens the next cool-down, 500 to 475, not the one running.
    delay_ *= SHRINK;
    return;
  }
  coolDown_ = timers_.after(*this, coolDown.value_or(delay_), [] {});
  command();
}

}  // namespace jolo
