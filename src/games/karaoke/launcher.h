// Aims the pictures that are launched from below the screen.
#pragma once

#include "games/karaoke/picture_specs.h"

namespace jolo {
class Random;
struct Layout;
}  // namespace jolo

namespace jolo::karaoke {

class Launcher {
 public:
  Launcher(Random& random, const Layout& system) : random_(random), system_(system) {}

  // In an arc, from the left and the right corner by turns.
  SpawnSpec aimThrow(const std::string& name, const ThrowOptions& options);
  // Straight up, from anywhere. It uses up a turn as well.
  SpawnSpec aimSpout(const std::string& name, const ThrowOptions& options);

 private:
  bool takeTurn() { return std::exchange(leftIsNext_, !leftIsNext_); }
  float spin(const ThrowOptions& options);
  float upTo(int most);

  Random& random_;
  const Layout& system_;
  bool leftIsNext_ = true;
};

}  // namespace jolo::karaoke
