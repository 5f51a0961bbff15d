/*
 * Lays a text out once, in the constructor, as boxes paired with areas of the font's page, and
 * draws them as quads. Glyphs are first placed from a pen at the origin; once the widest line is
 * known, all are shifted to suit the alignment and the face. The string keeps the texture and the
 * boxes, so it does not use the font again.
 */
#include "services/graphics/bitmap_string.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/display/draw_list.h"

namespace jolo {
namespace {

struct FaceMetrics {
  std::string_view face;
  float ybuf;  // added to the line height for the string's box
  float h;     // the share of the line height by which the baseline lies below the origin
};

constexpr FaceMetrics DEFAULT_METRICS{"", 4, 0.35F};
constexpr FaceMetrics FACE_METRICS[] = {
    {"Qerbold", 18, 0},         {"Qerbold2", 18, -0.12F},
    {"Qerbold_32", 18, 0.35F},  {"McLaren-Regular", -10, 0.2F},
    {"VAGRound", 10, 0.3F},     {"DFPZongYiBold-B5", 0, -0.1F},
    {"FZZongYi-M05S", 0, 0.1F}, {"Hiragino Kaku Gothic StdN", 0, -0.07F},
};

const FaceMetrics& metricsOf(std::string_view face) {
  const auto found = std::ranges::find(FACE_METRICS, face, &FaceMetrics::face);
  return found == std::end(FACE_METRICS) ? DEFAULT_METRICS : *found;
}

}  // namespace

BitmapString::BitmapString(BitmapFont& font, std::string text, Align align) : text_(std::move(text)) {
  const FontData& data = font.load();
  const FaceMetrics& metrics = metricsOf(data.face);
  texture_ = data.page.texture;

  const float width = setGlyphs(font);
  const float left = align == Align::Center ? -width / 2 : align == Align::Right ? -width : 0;
  // With a line height of 40 and the default metrics, the baseline lies 14 below the origin and
  // the box is 44 high; a centred text 100 wide starts at -50.
  const Vector shift(left, data.lineHeight * metrics.h);
  bounds_ = Rect::around({left + width / 2, 0}, {width, data.lineHeight + metrics.ybuf});
  for (PlacedGlyph& glyph : glyphs_) {
    glyph.box = Rect::at(glyph.box.topLeft() + shift, glyph.box.size());
    // The box above spans one line; joining the glyphs takes in further lines and strokes that
    // stick out.
    bounds_ = bounds_.joined(glyph.box);
  }
}

// From a pen that starts on the baseline at the origin. Gives the width of the widest line.
float BitmapString::setGlyphs(BitmapFont& font) {
  const FontData& data = font.load();
  Vector pen;
  float widest = 0;
  char32_t lastDrawn = 0;
  for (const char32_t code : codePoints(text_)) {
    if (code == U'\n') {
      pen = {0, pen.y + data.lineHeight};
      continue;
    }
    const FontData::Glyph* glyph = font.glyph(code);
    if (!glyph) continue;
    if (glyph->stored.width() > 0 && glyph->stored.height() > 0) {
      pen.x += data.kerning(std::exchange(lastDrawn, code), code);
      // The pen is on the baseline, while offsets count from the top of the line: with a base of
      // 30, a y offset of 5 puts the corner 25 above the baseline.
      const Vector corner = pen + glyph->offset - Vector(0, data.base);
      glyphs_.push_back({Rect::at(corner, glyph->stored.size()), data.page.uv(glyph->stored)});
    }
    pen.x += glyph->xadvance;
    widest = std::max(widest, pen.x);
  }
  return widest;
}

std::optional<Description> BitmapString::describe() const {
  if (text_.empty()) return std::nullopt;
  return Description{Description::Kind::Text, text_, fillColor()};
}

void BitmapString::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  for (const auto& [box, uv] : glyphs_) list.addQuad(toPixels, box, texture_, uv, {fillColor(), alpha, blendMode()});
}

}  // namespace jolo
