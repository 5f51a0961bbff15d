#include "services/flow/command_queue.h"

namespace jolo {

void CommandQueue::push(const Owner& owner, std::function<void()> command, Millis gap) {
  entries_.push_back({owner.lifeline(), std::move(command), gap});
  if (entries_.size() == 1) execute();
}

void CommandQueue::clear() {
  gap_.cancel();
  entries_.clear();
}

void CommandQueue::execute() {
  if (entries_.empty()) return;
  // The gap is set first, so that a command which clears the queue clears it too.
  const Entry entry = entries_.front();
  gap_ = trigger_.create(*this, entry.gap, [this] {
    entries_.pop_front();
    execute();
  });
  if (entry.owner.alive()) entry.command();
}

}  // namespace jolo
