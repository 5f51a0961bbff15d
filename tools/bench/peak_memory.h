// This process's memory, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>

namespace jolo::bench {

// "VmHWM:" is the peak of what has been resident, "VmRSS:" what is now.
inline double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

}  // namespace jolo::bench
