// The way back from getAngleTo.
#pragma once

#include "base/math.h"

namespace jolo::trevik {

// The unit vector of a heading in radians, clockwise from straight up.
inline Vector towards(float heading) {
  return {std::sin(heading), -std::cos(heading)};
}

}  // namespace jolo::trevik
