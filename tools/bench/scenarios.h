// What jolo-bench measures. Each scenario runs in a process of its own and prints its figures on one line.
#pragma once

#include <chrono>
#include <string>

#include "engine/time/millis.h"

namespace jolo::bench {

class WallTimer {
 public:
  Millis elapsed() const { return std::chrono::duration<Millis, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// Prints as soon as the first picture is up.
void launch();
// Peak memory in MB, the 99th percentiles of a frame's work in ms and of its draw calls, the longest stall in ms.
void play(const std::string& product, const std::string& scene);
// MB gained over 200 scene changes, once every scene has been seen.
void wander();
// Processor time in ms a second, on the wall clock; with `touching`, under a child's fingers.
void burn(const std::string& scene, bool touching);
// The share of its own length that a whole game of touch-the-animal takes headless.
void headless();

}  // namespace jolo::bench
