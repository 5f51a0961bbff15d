/*
 * Gathers asset sheets and context names into one set and traces those not met before.
 */
#include "debug/global_tracker.h"

#include "base/console.h"
#include "services/graphics/assets.h"
#include "services/services.h"

namespace jolo {

std::set<std::string> GlobalTracker::names() const {
  const auto sheets = app_.assets.list();
  std::set<std::string> all(sheets.begin(), sheets.end());
  for (const std::string_view name : app_.contextNames) all.emplace(name);
  return all;
}

void GlobalTracker::compare() {
  for (const std::string& name : names()) {
    // A name stays known for good, so one that goes and comes back is not reported twice.
    if (known_.insert(name).second) trace("FOUND NEW GLOBAL: {}", name);
  }
}

}  // namespace jolo
