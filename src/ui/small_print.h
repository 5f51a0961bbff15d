// The style of the lines that only a grown-up is meant to notice.
#pragma once

#include "engine/display/text.h"

namespace jolo {

inline constexpr TextStyle SMALL_PRINT{.size = 9, .color = {0.051F, 0.298F, 0.3451F, 0.7451F}};

}  // namespace jolo
