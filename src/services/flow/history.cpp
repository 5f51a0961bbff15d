/*
 * Records visited scenes on a stack and has the director show the top one, unless the caller
 * suppresses the change.
 */
#include "services/flow/history.h"

#include "services/flow/director.h"

namespace jolo {

void History::push(std::string scene, SceneParams params, Change change) {
  entries_.push_back({std::move(scene), std::move(params)});
  open(change);
}

void History::pop(Change change) {
  if (entries_.empty()) {
    push("_menu.title.Scene");
    return;
  }
  if (entries_.size() > 1) entries_.pop_back();
  open(change);
}

std::optional<std::string> History::getLastCharacter(int slot) const {
  const auto found = characters_.find(slot);
  return found == characters_.end() ? std::nullopt : std::optional(found->second);
}

void History::open(Change change) {
  // Needs at least one entry: push has just added one, and pop turns an empty stack into a push.
  if (change == Change::Now) director_.changeScene(entries_.back().scene, entries_.back().params);
}

}  // namespace jolo
