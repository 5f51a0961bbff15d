/*
 * Time is computed on request from stored moments, with nothing ticking in between: the current
 * run less its finished pauses, plus what earlier runs left.
 */
#include "trevik/core/clock.h"

namespace jolo::trevik {

void Clock::reset() {
  accumulated_ = pausedTotal_ = 0;
  paused_ = false;
  stopped_ = true;
}

void Clock::start() {
  if (paused_ || !stopped_) return;
  stopped_ = false;
  startTime_ = timers_.now();
}

void Clock::stop() {
  if (paused_ || stopped_) return;
  // Must come before stopped_ is set, after which getTime returns only the old accumulated_.
  accumulated_ = getTime();
  pausedTotal_ = 0;
  stopped_ = true;
}

void Clock::pause() {
  paused_ = true;
  pauseStart_ = timers_.now();
}

void Clock::resume() {
  if (std::exchange(paused_, false) && !stopped_) pausedTotal_ += timers_.now() - pauseStart_;
}

Millis Clock::getTime() const {
  if (stopped_) return accumulated_;
  // Started at 1000, paused from 3000 to 5000: at 4000 this gives 2000, and at 6000 it gives 3000.
  return accumulated_ + (paused_ ? pauseStart_ : timers_.now()) - startTime_ - pausedTotal_;
}

}  // namespace jolo::trevik
