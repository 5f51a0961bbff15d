/*
 * Blends colours and reads them from text, component by component.
 */
#include "base/color.h"

#include "base/math.h"
#include "base/text.h"

namespace jolo {

// The fraction is not clamped: 0.25 from 0 to 1 gives 0.25, but 1.5 gives 1.5, outside a colour's
// range.
Color mix(Color from, Color to, float fraction) {
  return {interpolate(fraction, from.red, to.red), interpolate(fraction, from.green, to.green),
          interpolate(fraction, from.blue, to.blue), interpolate(fraction, from.alpha, to.alpha)};
}

Color parseRGB(std::string_view text) {
  const auto pieces = split(text, " ");
  if (pieces.size() != 3) return {};
  const auto red = parseNumber(pieces[0]);
  const auto green = parseNumber(pieces[1]);
  const auto blue = parseNumber(pieces[2]);
  if (!red || !green || !blue) return {};
  // "255 51 0" becomes red 1, green 0.2 and blue 0, with full alpha.
  return Color::fromBytes(static_cast<float>(*red), static_cast<float>(*green), static_cast<float>(*blue));
}

}  // namespace jolo
