// Flies a picture along the path of an AnimateSpec, in game time. Removing the picture ends its flight.
#pragma once

#include "games/karaoke/picture_specs.h"

namespace jolo {
struct Services;
}

namespace jolo::karaoke {

// The picture must lie in its layer already.
void fly(Services& app, DisplayObject& picture, const AnimateSpec& spec);

}  // namespace jolo::karaoke
