// A signal for every type of event.
#pragma once

#include <map>
#include <typeindex>

#include "base/signal.h"

namespace jolo {

// Keeps one signal per event type and passes events as untyped pointers. The type that picks the
// signal is also the type the pointer is cast back to, so the two must stay in step.
class EventHub {
 public:
  // The listener takes the event, or nothing.
  template <typename Event, typename Listener>
  void addEventListener(const Owner& owner, Listener listener) {
    signals_[typeid(Event)].connect(owner, [listener = std::move(listener)]([[maybe_unused]] const void* event) {
      if constexpr (std::is_invocable_v<Listener>) {
        listener();
      } else {
        listener(*static_cast<const Event*>(event));
      }
    });
  }

  template <typename Event>
  void removeEventListener(const Owner& owner) {
    signals_[typeid(Event)].disconnect(owner);
  }

  template <typename Event>
  void dispatchEvent(const Event& event) {
    // The pointer is to the caller's own event, so a listener that needs it later must copy it.
    signals_[typeid(Event)].emit(&event);
  }

 private:
  std::map<std::type_index, Signal<const void*>> signals_;
};

}  // namespace jolo
