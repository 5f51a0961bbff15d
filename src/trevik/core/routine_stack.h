// The routines of a controller. Only the top one is ever woken; when it ends, the one below goes on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/flow/trigger.h"
#include "trevik/core/routine.h"

namespace jolo::trevik {

class RoutineStack : public Owner {
 public:
  // To be awaited.
  struct [[nodiscard]] Wait {
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame routine) const;
    void await_resume() const {}

    RoutineStack& stack;
    std::optional<Millis> time;
  };

  explicit RoutineStack(Trigger& trigger) : trigger_(trigger) {}

  // Runs the routine to its first wait. The first ever started is the root, and starting that again discards all.
  // A routine that starts another waits for it: one that returns instead takes the other with it.
  void start(std::string name, Routine routine);
  // For that much game time or until `done`, whichever comes first.
  Wait wait(std::optional<Millis> time = {}) { return {*this, time}; }
  void done();
  void resume();
  // Leaves only the top routine.
  void stop();

  // From the bottom up.
  std::vector<std::string> names() const;

 private:
  struct Record {
    std::string name;
    Routine routine;
    bool running = false;
  };
  enum class Outcome { Waits, Returned, Failed };

  static Outcome run(Record& record);

  Trigger& trigger_;
  std::vector<std::shared_ptr<Record>> stack_;  // shared, because a routine may be discarded while it runs
  std::optional<std::string> root_;
  Timer waitTrigger_;
};

}  // namespace jolo::trevik
