// The engine's clock and its one-shot and repeating timers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/owner.h"
#include "engine/time/millis.h"

namespace jolo {

class Timer;

class Timers {
 public:
  static constexpr int FOREVER = 0;

  // Time since launch, suspensions left out. Inside a timer's action it is that timer's due time.
  Millis now() const { return now_; }

  // Timers that fall due together fire in the order in which they were set.
  Timer after(const Owner& owner, Millis delay, std::function<void()> action, int repeats = 1);
  Timer every(const Owner& owner, Millis period, std::function<void()> action);

  // The engine's side.
  std::optional<Millis> nextDue();
  void fireNext();
  void advanceTo(Millis time) { now_ = time; }

 private:
  friend class Timer;
  struct Entry;
  using Queue = std::multimap<Millis, std::shared_ptr<Entry>>;

  void schedule(std::shared_ptr<Entry> entry, Millis delay);

  Millis now_ = 0;
  Queue running_;
  Queue paused_;  // by the time that each has left
};

// Refers to a timer without keeping it. Every operation does nothing once the timer is over.
class Timer {
 public:
  Timer() = default;

  bool operator==(const Timer& other) const { return entry_.lock() == other.entry_.lock(); }
  bool pending() const;
  void cancel();
  void pause();
  void resume();

 private:
  friend class Timers;
  explicit Timer(std::weak_ptr<Timers::Entry> entry) : entry_(std::move(entry)) {}

  std::weak_ptr<Timers::Entry> entry_;
};

}  // namespace jolo
