// A point, an offset or a size in two dimensions. Angles are in radians.
#pragma once

#include <cmath>
#include <type_traits>

namespace jolo {

// Lets Vector's constructor accept any mix of integers and floating-point numbers.
template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Vector {
  float x = 0;
  float y = 0;

  constexpr Vector() = default;
  // Each argument has its own deduced type and is cast here, so an int and a float can stand
  // together in braces without a narrowing error.
  constexpr Vector(Number auto across, Number auto down) : x(static_cast<float>(across)), y(static_cast<float>(down)) {}
  static Vector fromAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

  // Compares exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vector&) const = default;
  constexpr Vector operator-() const { return {-x, -y}; }
  constexpr Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
  constexpr Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
  constexpr Vector operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector operator/(float divisor) const { return {x / divisor, y / divisor}; }
  // The compound operators go through the plain ones, so the arithmetic is written once.
  constexpr Vector& operator+=(Vector other) { return *this = *this + other; }
  constexpr Vector& operator-=(Vector other) { return *this = *this - other; }
  constexpr Vector& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector& operator/=(float divisor) { return *this = *this / divisor; }

  constexpr Vector scaledBy(Vector factors) const { return {x * factors.x, y * factors.y}; }
  constexpr float dotProduct(Vector other) const { return x * other.x + y * other.y; }
  // Turns {1, 0} into {0, 1}: a quarter turn that is clockwise on a screen where y grows downward.
  constexpr Vector getPerpendicular() const { return {-y, x}; }
  // Which side of this vector the other lies on: -1 or 1.
  constexpr int getSignOf(Vector other) const { return getPerpendicular().dotProduct(other) < 0 ? -1 : 1; }

  constexpr bool isZero() const { return x == 0 && y == 0; }
  bool isNormalized() const { return getLength() == 1; }
  // Saves the square root, which is enough when lengths are only compared.
  constexpr float getSquareLength() const { return dotProduct(*this); }
  float getLength() const { return std::sqrt(getSquareLength()); }
  // From -pi to pi; a zero vector gives 0.
  float getAngle() const { return std::atan2(y, x); }
  constexpr float getSquareDistance(Vector other) const { return (other - *this).getSquareLength(); }
  float getDistanceTo(Vector other) const { return (other - *this).getLength(); }

  // The length is read before the assignment replaces the vector, so only the direction changes. A
  // zero vector stays zero.
  void setAngle(float angle) { *this = fromAngle(angle) * getLength(); }
  // A zero vector points right.
  void setLength(float length) { *this = isZero() ? Vector(length, 0) : *this * (length / getLength()); }
  // Changes the vector itself and returns it for chaining; a zero vector becomes {1, 0}.
  Vector& normalize() {
    setLength(1);
    return *this;
  }
  // Only ever shortens: a vector within the maximum is left untouched, direction included.
  Vector& limit(float maximum) {
    if (getLength() > maximum) setLength(maximum);
    return *this;
  }
};

}  // namespace jolo
