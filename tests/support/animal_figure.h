// What a child sees of the puppets: which points of the screen each animal's pictures cover.
#pragma once

#include <string>
#include <vector>

#include "support/child.h"

namespace jolo {

struct Figure {
  std::vector<Vector> shown;    // pixels of the screen, on a coarse grid
  std::vector<Vector> covered;  // by another animal, or off the screen

  // The point of `shown` that lies deepest inside it: where one would put a finger.
  Vector middle() const;
  float gridStep = 0;
};

Figure figureOf(Child& child, const std::string& word);

// The animal that a voice clip names.
std::string animalIn(Child& child, const std::string& clip);

}  // namespace jolo
