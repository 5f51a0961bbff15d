// The hardware back key has one action: that of whatever is in front.
#pragma once

#include <functional>

#include "base/owner.h"

namespace jolo {

class Analytics;
class Input;

class BackKey : public Owner {
 public:
  BackKey(Input& input, Analytics& analytics);

  // The last call wins. The slot empties by itself when the action's owner goes.
  void setAction(const Owner& owner, std::function<void()> action);
  void clearAction() { owner_ = {}; }

 private:
  Lifeline owner_;
  std::function<void()> action_;
};

}  // namespace jolo
