// What travels on the bus. A message is a struct: its type picks the handler and its fields are the payload.
#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>

namespace jolo::trevik {

// The name is only for the developer console.
template <typename T>
concept Message = std::convertible_to<decltype(T::NAME), std::string_view>;

// A message of any type, for as long as its delivery takes.
struct Envelope {
  template <Message T>
  explicit Envelope(const T& message) : name(T::NAME), type(typeid(T)), payload(&message) {}

  std::string_view name;
  std::type_index type;
  const void* payload;
};

// A report of what happened, for the controllers.
struct UpdateMessage : Envelope {
  using Envelope::Envelope;
};

// An order for the views.
struct CommandMessage : Envelope {
  using Envelope::Envelope;
};

// Asks the game's shell to leave for its exit scene.
struct ExitMessage {};

}  // namespace jolo::trevik
