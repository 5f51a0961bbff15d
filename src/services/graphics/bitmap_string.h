// A text in one bitmap font. Its origin is the left end, the middle or the right end of its first line, half way up.
#pragma once

#include <vector>

#include "engine/display/text.h"
#include "services/graphics/bitmap_font.h"

namespace jolo {

class BitmapString : public DisplayObject {
 public:
  struct PlacedGlyph {
    Rect box;
    Rect uv;
  };

  // Lines share one left edge, and are aligned as a block. Characters that the font lacks are left out.
  BitmapString(BitmapFont& font, std::string text, Align align = Align::Left);

  const std::string& text() const { return text_; }
  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }

  Rect localBounds() const override { return bounds_; }
  std::optional<Description> describe() const override;

 protected:
  bool isAnchored() const override { return false; }
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;

 private:
  float setGlyphs(BitmapFont& font);

  std::string text_;
  TexturePtr texture_;
  std::vector<PlacedGlyph> glyphs_;
  Rect bounds_;
};

}  // namespace jolo
