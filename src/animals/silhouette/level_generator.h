// Which animals each level shows, and in which order it asks for them.
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "config/vocab.h"

namespace jolo::silhouette {

// English words, one for each turn.
using Level = std::vector<std::string>;

// Every level asks first for the animals that it adds, and then for those of the level before.
std::vector<Level> buildLevels(Random& random, const Topic& animals);

}  // namespace jolo::silhouette
