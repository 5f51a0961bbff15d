// What makes an object a controller or a view: one handler for each type of message that it answers.
#pragma once

#include <functional>
#include <map>

#include "trevik/core/message.h"

namespace jolo::trevik {

class Receiver {
 public:
  bool answers(const Envelope& message) const { return handlers_.contains(message.type); }

  void receive(const Envelope& message) const {
    const auto handler = handlers_.at(message.type);  // a copy, because a handler may replace itself
    handler(message.payload);
  }

 protected:
  ~Receiver() = default;

  // The handler takes the message, or nothing. It replaces an earlier one.
  template <Message T, typename Handler>
  void on(Handler handler) {
    handlers_[typeid(T)] = [handler = std::move(handler)]([[maybe_unused]] const void* payload) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(*static_cast<const T*>(payload));
      }
    };
  }

 private:
  std::map<std::type_index, std::function<void(const void*)>> handlers_;
};

}  // namespace jolo::trevik
