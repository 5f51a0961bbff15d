// Walks a map whose entries may come and go on the way, without copying it.
#pragma once

#include <map>

namespace jolo::trevik {

template <typename Value, typename Visit>
void walk(const std::map<int, Value>& map, Visit visit) {
  for (auto entry = map.begin(); entry != map.end();) {
    const auto [key, value] = *entry;
    visit(key, value);
    entry = map.upper_bound(key);
  }
}

}  // namespace jolo::trevik
