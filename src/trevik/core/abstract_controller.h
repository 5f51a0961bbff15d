// Base of a game's rules: it handles updates, sends commands, and tells the story of a round in routines.
#pragma once

#include "trevik/core/receiver.h"
#include "trevik/core/routine_stack.h"

namespace jolo::trevik {

class Context;

class AbstractController : public Owner, public Receiver {
 public:
  virtual ~AbstractController() = default;

  // Runs once the model, the controller and the view all exist.
  virtual void init() {}
  void start() { reset(); }

  RoutineStack::Wait wait(std::optional<Millis> time = {}) { return routines_.wait(time); }
  void done() { routines_.done(); }
  void resume() { routines_.resume(); }
  void stop() { routines_.stop(); }

 protected:
  // Handles Done and GameExit until the game says otherwise with `on`.
  explicit AbstractController(Context& context);

  virtual void reset() = 0;
  virtual Routine loop() { co_return; }
  void startLoop() { startRoutine("loop", loop()); }
  void startRoutine(std::string name, Routine routine) { routines_.start(std::move(name), std::move(routine)); }

  Context& context_;

 private:
  RoutineStack routines_;
};

}  // namespace jolo::trevik
