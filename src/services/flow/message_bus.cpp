/*
 * Delivers a message to the living listeners of its type, and counts the living ones.
 */
#include "services/flow/message_bus.h"

namespace jolo {

size_t MessageBus::count() const {
  return static_cast<size_t>(
      std::ranges::count_if(records_, [](const Record& record) { return record.owner.alive(); }));
}

void MessageBus::deliver(std::type_index name, const void* message) {
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } const depth{++dispatching_};

  for (size_t position = 0; position < records_.size(); ++position) {
    if (records_[position].name != name || !records_[position].owner.alive()) continue;
    // A copy, because a listener that registers another may make the vector move its records while
    // this one runs.
    const auto listener = records_[position].listener;
    listener(message);
  }
}

}  // namespace jolo
