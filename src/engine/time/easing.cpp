#include "engine/time/easing.h"

#include <cmath>

namespace jolo::easing {
namespace {

float mirrored(Easing curve, float t) {
  return 1 - curve(1 - t);
}

float inThenOut(Easing in, float t) {
  return t < 0.5F ? in(2 * t) / 2 : 0.5F + mirrored(in, 2 * t - 1) / 2;
}

float inBack(float t) {
  constexpr float OVERSHOOT = 1.70158F;  // a tenth of the way
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

}  // namespace

float linear(float t) {
  return t;
}

float inQuad(float t) {
  return t * t;
}

float outQuad(float t) {
  return mirrored(inQuad, t);
}

float inOutQuad(float t) {
  return inThenOut(inQuad, t);
}

float inExpo(float t) {
  return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float outExpo(float t) {
  return mirrored(inExpo, t);
}

float inOutExpo(float t) {
  return inThenOut(inExpo, t);
}

float inCirc(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float outBack(float t) {
  return mirrored(inBack, t);
}

// A fall and three bounces, each half as long and a quarter as high as the one before. The fall takes 1 unit.
float outBounce(float t) {
  constexpr float UNITS = 2.75F;
  float time = t * UNITS;
  float peak = 0;
  float halfSpan = 1;
  while (time > peak + halfSpan && halfSpan > 0.125F) {
    peak += halfSpan * 1.5F;
    halfSpan /= 2;
  }
  return 1 - halfSpan * halfSpan + (time - peak) * (time - peak);
}

}  // namespace jolo::easing
