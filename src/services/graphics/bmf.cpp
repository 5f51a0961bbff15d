/*
 * Builds coloured texts and graphics from two layers, an outline that keeps its own colours and a
 * fill that is tinted. For a text it first picks the font pair, western or regional, by the
 * characters the text holds.
 */
#include "services/graphics/bmf.h"

#include <algorithm>

#include "base/lists.h"
#include "base/utf8.h"
#include "services/graphics/fonts.h"
#include "services/graphics/images.h"

namespace jolo {
namespace {

constexpr char32_t FIRST_REGIONAL = 255;
constexpr float BIG_REGIONAL_SCALE = 1.6F;  // they come in one size only

// Currency signs and the letters of currency abbreviations: a price does not make a text regional.
constexpr char32_t CURRENCY[] = {46,   269,  402,  1044, 1072, 1073, 1074, 1076, 1077, 1080, 1083, 1084,
                                 1085, 1088, 1091, 1547, 1573, 1583, 1587, 1601, 1604, 3647, 6107, 8353,
                                 8356, 8358, 8360, 8361, 8362, 8363, 8364, 8366, 8369, 8372, 8377, 65020};

bool isRegional(std::string_view text) {
  // One such character is enough. An é, 233, stays western and so does €, 8364, as a listed sign,
  // while Ж, 1046, makes the whole text regional.
  return std::ranges::any_of(codePoints(text),
                             [](char32_t code) { return code >= FIRST_REGIONAL && !contains(CURRENCY, code); });
}

}  // namespace

ColoredString::ColoredString(FontPair& fonts, const std::string& text, const ColoredStringOptions& options)
    : outline_(add<BitmapString>(fonts.outline, text, options.align)),
      fill_(add<BitmapString>(fonts.fill, text, options.align)) {
  outline_.setScale(options.scale);
  fill_.setScale(options.scale);
  // The offset is in unscaled font units, so an offset of 2 at scale 0.5 moves the fill by 1.
  fill_.setPosition(Vector(fonts.fillOffset, fonts.fillOffset) * options.scale);
  fill_.setFillColor(options.rgb);
}

std::unique_ptr<ColoredString> Bmf::newColoredString(const std::string& text, ColoredStringOptions options) {
  // Without a regional pair, such texts fall back to the western fonts, and characters that those
  // lack are left out.
  if (!fonts_.regional || !isRegional(text)) {
    return std::make_unique<ColoredString>(options.big ? fonts_.westernBig : fonts_.westernSmall, text, options);
  }
  // A big text asked for at scale 0.5 is drawn at 0.8.
  if (options.big) options.scale *= BIG_REGIONAL_SCALE;
  return std::make_unique<ColoredString>(*fonts_.regional, text, options);
}

std::unique_ptr<Group> Bmf::newColoredGraphic(const std::string& stem, const ColoredGraphicOptions& options) {
  auto graphic = std::make_unique<Group>();
  graphic->add(images_.create(stem + "_outline.png", options.outlineSize * options.scale));
  graphic->add(images_.create(stem + "_fill.png", options.fillSize * options.scale), {0, -1}).setFillColor(options.rgb);
  return graphic;
}

}  // namespace jolo
