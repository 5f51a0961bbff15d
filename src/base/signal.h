// A list of listeners, each of which lasts as long as its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/owner.h"

namespace jolo {

// A listener that returns true has taken the event, and those after it are not called.
template <typename Result, typename... Args>
class BasicSignal {
 public:
  using Listener = std::function<Result(Args...)>;

  void connect(const Owner& owner, Listener listener) {
    prune();
    slots_.push_back(std::make_shared<Slot>(Slot{owner.lifeline(), std::move(listener)}));
  }

  // Drops every listener of that owner.
  void disconnect(const Owner& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner.sameAs(owner.lifeline())) slot->owner = {};
    }
    prune();
  }

  // Listeners may connect, disconnect and even destroy the signal; one connected meanwhile waits for the next event.
  Result emit(Args... args) {
    prune();
    for (const auto slots = slots_; const auto& slot : slots) {
      if (!slot->owner.alive()) continue;
      if constexpr (std::is_void_v<Result>) {
        slot->listener(args...);
      } else if (slot->listener(args...)) {
        return true;
      }
    }
    return Result();
  }

 private:
  struct Slot {
    Lifeline owner;
    Listener listener;
  };

  void prune() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner.alive(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

template <typename... Args>
using Signal = BasicSignal<void, Args...>;

template <typename... Args>
using ClaimableSignal = BasicSignal<bool, Args...>;

}  // namespace jolo
