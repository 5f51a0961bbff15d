// The hardware back key has one action: that of whatever is in front.
#pragma once

#include <functional>

#include "base/owner.h"

namespace jolo {

class Analytics;
class Input;

class BackKey : public Owner {
 public:
  // What the key does, to be put back by a panel that takes the key while it is open.
  struct Slot {
    Lifeline owner;
    std::function<void()> action;
  };

  BackKey(Input& input, Analytics& analytics);

  // The last call wins. The slot empties by itself when the action's owner goes.
  void setAction(const Owner& owner, std::function<void()> action);
  void clearAction() { slot_.owner = {}; }

  const Slot& slot() const { return slot_; }
  void restore(Slot slot) { slot_ = std::move(slot); }

 private:
  Slot slot_;
};

}  // namespace jolo
