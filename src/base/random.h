// The one source of chance. The same seed gives the same draws with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace jolo {

class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  // From 0 up to but excluding 1.
  float operator()() { return static_cast<float>(generator_() >> 8) * 0x1p-24F; }
  // From 1 to n.
  int operator()(int n) { return (*this)(1, n); }
  // From low to high, both included. Throws std::invalid_argument when there is no such number.
  int operator()(int low, int high);

  bool coinToss() { return (*this)(2) == 1; }

  // The value varied by up to `percent` per cent either way.
  float jitter(float value, float percent) { return jittery(value, value * percent / 100); }
  // The value varied by up to `amount` either way.
  float jittery(float value, float amount) { return value + (2 * (*this)() - 1) * amount; }

  template <typename List>
  decltype(auto) pick(List& list) {
    return list[position(std::size(list))];
  }

  template <typename List>
  List& shuffle(List& list) {
    for (size_t n = std::size(list); n > 1; --n) std::swap(list[n - 1], list[position(n)]);
    return list;
  }

 private:
  size_t position(size_t count) { return static_cast<size_t>((*this)(0, static_cast<int>(count) - 1)); }

  std::mt19937 generator_;
};

}  // namespace jolo
