// The channel of the message-driven games. Messages are types, delivered in the order of registration.
#pragma once

#include <algorithm>
#include <functional>
#include <typeindex>
#include <vector>

#include "base/owner.h"

namespace jolo {

// What the app's own services tell a message-driven game.
enum class FlowMessage { GamePause, GameResume, GameContinue, GameAgain, GameReplay, GameExit, ListenAgain, OK };

class MessageBus {
 public:
  // An owner listens to a message once: false when it already does.
  template <typename Message>
  bool addListener(const Owner& owner, std::function<void(const Message&)> listener) {
    if (hasListener<Message>(owner)) return false;
    if (dispatching_ == 0) std::erase_if(records_, [](const Record& record) { return !record.owner.alive(); });
    records_.push_back({typeid(Message), owner.lifeline(), [listener = std::move(listener)](const void* message) {
                          listener(*static_cast<const Message*>(message));
                        }});
    return true;
  }

  template <typename Message>
  bool hasListener(const Owner& owner) const {
    return std::ranges::any_of(records_, [&](const Record& record) { return record.is(typeid(Message), owner); });
  }

  template <typename Message>
  void removeListener(const Owner& owner) {
    std::erase_if(records_, [&](const Record& record) { return record.is(typeid(Message), owner); });
  }

  // Walks by position: a listener added meanwhile is called too, and one that removes itself makes the next one miss
  // out.
  template <typename Message>
  void dispatch(const Message& message) {
    deliver(typeid(Message), &message);
  }

  size_t count() const;

 private:
  struct Record {
    std::type_index name;
    Lifeline owner;
    std::function<void(const void*)> listener;

    bool is(std::type_index message, const Owner& of) const { return name == message && owner.sameAs(of.lifeline()); }
  };

  void deliver(std::type_index name, const void* message);

  std::vector<Record> records_;
  int dispatching_ = 0;
};

}  // namespace jolo
