/*
 * Puts what is missing on the console, then tells the journal's listeners.
 */
#include "engine/device/journal.h"

#include "base/console.h"

namespace jolo {

void Journal::missing(std::string name) {
  trace("not loaded: {}", name);
  write({.type = JournalEntry::Type::Missing, .name = std::move(name)});
}

}  // namespace jolo
