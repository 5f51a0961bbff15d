// What a child sees of the rims of Peekaboo's holes: the brown round each opening, less what the pictures of other
// holes, drawn over it, hide. Read from the pictures' own outlines, in the order they are drawn.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/display.h"

namespace jolo {

// The share of the rim of the hole that is hidden most, out of the holes among `objects` (back to front).
float worstHiddenRim(const std::vector<VisibleObject>& objects);

// Each level's meadow, looked at once: the levels have different numbers of holes.
struct RimWatch {
  void look(const std::vector<VisibleObject>& objects);
  // No hole hides any of another's rim.
  void expectWhole(const std::string& where) const;

  std::map<long, float> hiddenByHoles;
};

}  // namespace jolo
