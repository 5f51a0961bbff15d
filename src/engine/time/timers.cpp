/*
 * Keeps timers sorted by due time on a clock that moves only when told. nextDue drops timers at
 * the front whose owners have gone, and fireNext relies on it having found one. The queues own the
 * entries, while a Timer only watches one.
 */
#include "engine/time/timers.h"

#include <algorithm>

namespace jolo {
namespace {

// A repeating timer without a period would never let time pass.
constexpr Millis SHORTEST_PERIOD = 1;

}  // namespace

struct Timers::Entry {
  Timers& timers;
  Lifeline owner;
  Millis period;
  int repeats;
  std::function<void()> action;
  Queue* queue = nullptr;  // the one that holds it, at `place`
  Queue::iterator place;

  // The queue may hold the last reference, so the caller keeps one of its own.
  void leaveQueue() { std::exchange(queue, nullptr)->erase(place); }
};

Timer Timers::after(const Owner& owner, Millis delay, std::function<void()> action, int repeats) {
  auto entry = std::make_shared<Entry>(Entry{*this, owner.lifeline(), delay, repeats, std::move(action)});
  schedule(entry, delay);
  return Timer(entry);
}

Timer Timers::every(const Owner& owner, Millis period, std::function<void()> action) {
  return after(owner, period, std::move(action), FOREVER);
}

void Timers::schedule(std::shared_ptr<Entry> entry, Millis delay) {
  entry->queue = &running_;
  // A negative delay counts as zero. Equal times keep their order, since emplace puts a new key
  // after its equals.
  entry->place = running_.emplace(now_ + std::max(0.0, delay), entry);
}

std::optional<Millis> Timers::nextDue() {
  while (!running_.empty() && !running_.begin()->second->owner.alive()) running_.erase(running_.begin());
  if (running_.empty()) return std::nullopt;
  return running_.begin()->first;
}

void Timers::fireNext() {
  const auto [due, entry] = *running_.begin();
  now_ = due;
  entry->leaveQueue();
  // With 3 repeats the count goes 3, 2, 1, and the third firing is the last; FOREVER is 0 and is
  // not counted down.
  const bool last = entry->repeats == 1;
  if (entry->repeats > 1) --entry->repeats;
  // Scheduled before the action runs, so that the action can cancel or pause its own timer.
  if (!last) schedule(entry, std::max(entry->period, SHORTEST_PERIOD));
  entry->action();
}

bool Timer::pending() const {
  const auto entry = entry_.lock();
  return entry && entry->queue && entry->owner.alive();
}

void Timer::cancel() {
  if (const auto entry = entry_.lock(); entry && entry->queue) entry->leaveQueue();
}

void Timer::pause() {
  const auto entry = entry_.lock();
  if (!entry || entry->queue != &entry->timers.running_) return;
  Timers& timers = entry->timers;
  const Millis left = entry->place->first - timers.now_;
  entry->leaveQueue();
  std::erase_if(timers.paused_, [](const auto& paused) { return !paused.second->owner.alive(); });
  entry->queue = &timers.paused_;
  // Due at 500 and paused at 200, it is stored under 300; resumed at 1000, it falls due at 1300.
  entry->place = timers.paused_.emplace(left, entry);
}

void Timer::resume() {
  const auto entry = entry_.lock();
  if (!entry || entry->queue != &entry->timers.paused_) return;
  const Millis left = entry->place->first;
  entry->leaveQueue();
  entry->timers.schedule(entry, left);
}

}  // namespace jolo
