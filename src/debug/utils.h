// Aids to call by hand while working on a screen.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/console.h"
#include "engine/display/sprite.h"

namespace jolo {

class Group;
struct Services;

// Shrinks the picture to a half, or with 0.25 to a quarter, to show what lies beyond its edges.
void zoomStage(Services& app, float zoom);

// Marks the group's origin with a cross.
void showOrigin(Services& app, Group& group, const std::string& label = {});

// Writes sequences to the console, ready to paste in place of their older form.
void dumpNewStyleSequenceData(const std::vector<Sequence>& sequences);

// A map with a line for each key; several values on one line; or one value as it is.
template <typename First, typename... Rest>
void print(const First& first, const Rest&... rest) {
  if constexpr (sizeof...(rest) > 0) {
    trace("\nOutput multiple: \t{}{}", first, (fmt::format("\t{}", rest) + ...));
  } else if constexpr (requires { typename First::mapped_type; }) {
    trace("Table:");
    for (const auto& [key, value] : first) trace("\tKey: {}\tValue: \t{}", key, value);
  } else {
    trace("{}", first);
  }
}

}  // namespace jolo
