// Runs commands one after another, with a gap of game time after each.
#pragma once

#include <deque>

#include "services/flow/trigger.h"

namespace jolo {

class CommandQueue : public Owner {
 public:
  static constexpr Millis DEFAULT_GAP = 800;

  explicit CommandQueue(Trigger& trigger) : trigger_(trigger) {}

  void push(const Owner& owner, std::function<void()> command, Millis gap = DEFAULT_GAP);
  void clear();

 private:
  struct Entry {
    Lifeline owner;
    std::function<void()> command;
    Millis gap;
  };

  void execute();

  Trigger& trigger_;
  std::deque<Entry> entries_;  // the first has run and is waiting out its gap
  Timer gap_;
};

}  // namespace jolo
