// The cubic Bezier curve.
#pragma once

#include "base/vector.h"

namespace jolo::trevik {

struct Bezier {
  Vector start;
  Vector control1;
  Vector control2;
  Vector end;

  // From the start at 0 to the end at 1.
  constexpr Vector operator()(float u) const {
    const float v = 1 - u;
    return start * (v * v * v) + control1 * (3 * v * v * u) + control2 * (3 * v * u * u) + end * (u * u * u);
  }
};

}  // namespace jolo::trevik
