// The switchboard of a running game: updates go to its controllers, commands to its views.
#pragma once

#include <string>
#include <vector>

#include "services/flow/message_bus.h"
#include "services/services.h"
#include "trevik/core/receiver.h"
#include "trevik/core/updates.h"

namespace jolo::trevik {

// Receiver brings the handlers and Owner the lifeline, and a registration needs both.
template <typename T>
concept OwningReceiver = std::derived_from<T, Owner> && std::derived_from<T, Receiver>;

// Does not own its receivers. It keeps a plain pointer to each, with a lifeline beside it that
// tells whether the pointer may still be used.
class Engine : public Owner {
 public:
  explicit Engine(Services& app);

  // A registration also ends with its object.
  void registerController(OwningReceiver auto& controller, const std::string& prefix) {
    // The name serves only the trace: an empty prefix gives "Controller".
    addController({&controller, controller.lifeline(), prefix + "Controller"});
  }
  void registerView(OwningReceiver auto& view, std::string name = {}) {
    addView({&view, view.lifeline(), std::move(name)});
  }
  void unregisterController(const Receiver& controller) { drop(controllers_, controller, "controller"); }
  void unregisterView(const Receiver& view) { drop(views_, view, "view"); }

  // Starts at 1. Views draw from the same counter when they register, so numbers handed to other
  // callers may have gaps.
  int getUniqueID() { return ++count_; }
  // Keeps these messages out of the DEBUG_ENGINE trace.
  void mute(std::initializer_list<std::string> names) { muted_.insert(muted_.end(), names); }
  // "gamePause" gives "onGamePause".
  static std::string createCommandName(std::string_view message);

 private:
  struct Registration {
    // Follow this only after owner has been found alive.
    const Receiver* receiver;
    Lifeline owner;
    std::string name;
  };
  using Registrations = std::vector<Registration>;

  // Also removes dead entries from `all`, which is why it is not const. The result is a copy.
  static Registrations answering(Registrations& all, const Envelope& message);
  void addController(Registration controller);
  void addView(Registration view);
  void drop(Registrations& from, const Receiver& receiver, std::string_view role);

  void onFlow(FlowMessage step);
  void onUpdate(const UpdateMessage& update);
  void onCommand(const CommandMessage& command);
  bool tracing() const;
  bool traces(const Envelope& message) const;

  Services& app_;
  Registrations controllers_;
  Registrations views_;
  // Done starts out muted, and mute adds to this list without replacing it.
  std::vector<std::string> muted_{std::string(Done::NAME)};
  int count_ = 0;
};

}  // namespace jolo::trevik
