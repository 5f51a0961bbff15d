// Mapping values between ranges, and geometry on a screen whose y grows downward.
#pragma once

#include <numbers>

#include "base/vector.h"

namespace jolo {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float RAD2DEG = 180 / pi;

enum class Clamp { No, Yes };

// When low exceeds high, every value gives high.
constexpr float constrain(float value, float low, float high) {
  const float raised = value < low ? low : value;
  return raised > high ? high : raised;
}

// Where the value lies between low (0) and high (1).
constexpr float normalize(float value, float low, float high, Clamp clamp = Clamp::Yes) {
  if (high == low) return 0;
  return ((clamp == Clamp::Yes ? constrain(value, low, high) : value) - low) / (high - low);
}

constexpr float interpolate(float fraction, float from, float to, Clamp clamp = Clamp::No) {
  return from + (to - from) * (clamp == Clamp::Yes ? constrain(fraction, 0, 1) : fraction);
}

// In radians, clockwise from straight up: above -pi/2 and at most 3pi/2.
inline float getAngleTo(Vector from, Vector to) {
  return (to - from).getAngle() + pi / 2;
}

inline float getSquareDistanceTo(Vector from, Vector to) {
  return from.getSquareDistance(to);
}

inline float getDistanceTo(Vector from, Vector to) {
  return from.getDistanceTo(to);
}

// 0 degrees points right, 90 down.
inline Vector cartesian(float radius, float degrees) {
  return Vector::fromAngle(degrees / RAD2DEG) * radius;
}

}  // namespace jolo
