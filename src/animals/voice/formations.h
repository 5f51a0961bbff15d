// How several animals of one kind stand together.
#pragma once

#include <string_view>
#include <vector>

#include "base/vector.h"

namespace jolo::animals_voice {

enum class Facing { AsDrawn, Mirrored };

struct Spot {
  Vector offset;
  Facing facing = Facing::AsDrawn;
  float scale = 1;
};

// From back to front.
using Formation = std::vector<Spot>;

// A word without a formation of its own gets a plain pair.
const Formation& formationOf(std::string_view word);

inline int getPluralCount(std::string_view word) {
  return static_cast<int>(formationOf(word).size());
}

}  // namespace jolo::animals_voice
