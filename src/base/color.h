// A colour with straight alpha; every component runs from 0 to 1.
#pragma once

#include <string_view>

namespace jolo {

struct Color {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  static constexpr Color gray(float level) { return {level, level, level}; }
  static constexpr Color fromBytes(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
  }
  constexpr Color withAlpha(float a) const { return {red, green, blue, a}; }
  constexpr bool operator==(const Color&) const = default;
};

Color mix(Color from, Color to, float fraction);

// Reads three numbers from 0 to 255 with single blanks between them. Anything else gives white.
Color parseRGB(std::string_view text);

}  // namespace jolo
