/*
 * Registers each game timer it makes, so that all can be paused, resumed or cancelled at once.
 */
#include "services/flow/trigger.h"

namespace jolo {

Timer Trigger::create(const Owner& owner, Millis delay, std::function<void()> action, int repeats) {
  // Drops finished timers, so the registry does not grow with every timer ever made.
  std::erase_if(registry_, [](const Timer& timer) { return !timer.pending(); });
  return registry_.emplace_back(timers_.after(owner, delay, std::move(action), repeats));
}

void Trigger::pauseAll() {
  for (Timer& timer : registry_) timer.pause();
}

void Trigger::resumeAll() {
  for (Timer& timer : registry_) timer.resume();
}

void Trigger::cancelAll() {
  for (Timer& timer : std::exchange(registry_, {})) timer.cancel();
}

}  // namespace jolo
