// The flights that act out the sea song's comparisons: "big" and "bigger", "fast" and "faster"...
#pragma once

#include "games/karaoke/picture_specs.h"

namespace jolo::karaoke::oldsongs {

// The word is also the frame. Throws std::out_of_range for a word that is no comparison.
AnimateSpec comparisonFlight(const std::string& word, Vector screen);

}  // namespace jolo::karaoke::oldsongs
