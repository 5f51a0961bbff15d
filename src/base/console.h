// The developer console: standard error, one unbuffered line at a time.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace jolo {

template <typename... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
  std::fputs((fmt::format(format, std::forward<Args>(args)...) + '\n').c_str(), stderr);
}

}  // namespace jolo
