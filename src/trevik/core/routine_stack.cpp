#include "trevik/core/routine_stack.h"

#include "base/console.h"
#include "base/lists.h"

namespace jolo::trevik {

// An answer that came at once, such as a view's `done` inside its command, must not be waited for.
bool RoutineStack::Wait::await_suspend(Routine::Frame routine) const {
  const bool answered = std::exchange(routine.promise().wokenEarly, false);
  if (time) stack.waitTrigger_ = stack.trigger_.create(stack, *time, [&routines = stack] { routines.done(); });
  return time || !answered;
}

void RoutineStack::start(std::string name, Routine routine) {
  if (!root_) root_ = name;
  if (name == root_) {
    stack_.clear();
    waitTrigger_.cancel();
  }
  stack_.push_back(std::make_shared<Record>(Record{std::move(name), std::move(routine)}));
  resume();
}

void RoutineStack::done() {
  waitTrigger_.cancel();
  resume();
}

void RoutineStack::resume() {
  while (!stack_.empty()) {
    const auto top = stack_.back();
    if (top->running) return top->routine.wakeEarly();

    const Outcome outcome = run(*top);
    // The end of a discarded routine is nothing to those that replaced it.
    if (outcome == Outcome::Waits || !contains(stack_, top)) return;
    if (outcome == Outcome::Returned) stack_.pop_back();
    std::erase(stack_, top);
  }
}

RoutineStack::Outcome RoutineStack::run(Record& record) try {
  record.running = true;
  record.routine.resume();
  record.running = false;
  return record.routine.finished() ? Outcome::Returned : Outcome::Waits;
} catch (const std::exception& error) {
  trace("routine {} failed: {}", record.name, error.what());
  return Outcome::Failed;
}

void RoutineStack::stop() {
  if (!stack_.empty()) stack_.erase(stack_.begin(), stack_.end() - 1);
}

std::vector<std::string> RoutineStack::names() const {
  std::vector<std::string> names;
  for (const auto& record : stack_) names.push_back(record->name);
  return names;
}

}  // namespace jolo::trevik
