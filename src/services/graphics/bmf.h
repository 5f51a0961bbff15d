// The standard text of the app: a tinted fill inside a white outline, in the fonts that suit its script.
#pragma once

#include <memory>

#include "config/colors.h"
#include "engine/display/group.h"
#include "services/graphics/bitmap_string.h"

namespace jolo {

class Fonts;
class Images;
struct FontPair;

// Of the labels beside the buttons of the settings area.
inline constexpr float SETTINGS_TEXT_SIZE = 0.3F;

struct ColoredStringOptions {
  Color rgb = COLORS::TEAL;
  float scale = 1;  // of the layers; the string's own scale comes on top
  Align align = Align::Left;
  bool big = false;
};

struct ColoredGraphicOptions {
  Vector outlineSize;
  Vector fillSize;
  float scale = 1;
  Color rgb = COLORS::TEAL;
};

class ColoredString : public Group {
 public:
  ColoredString(FontPair& fonts, const std::string& text, const ColoredStringOptions& options);

  // Tints the fill only.
  void setFillColor(Color color) override { fill_.setFillColor(color); }
  std::optional<Description> describe() const override { return fill_.describe(); }

 private:
  BitmapString& outline_;
  BitmapString& fill_;
};

class Bmf {
 public:
  Bmf(Fonts& fonts, Images& images) : fonts_(fonts), images_(images) {}

  std::unique_ptr<BitmapString> newString(BitmapFont& font, std::string text, Align align = Align::Left) {
    return std::make_unique<BitmapString>(font, std::move(text), align);
  }
  std::unique_ptr<ColoredString> newColoredString(const std::string& text, ColoredStringOptions options = {});
  // A word drawn beforehand, as the pictures `stem` + "_outline.png" and "_fill.png".
  std::unique_ptr<Group> newColoredGraphic(const std::string& stem, const ColoredGraphicOptions& options);

 private:
  Fonts& fonts_;
  Images& images_;
};

}  // namespace jolo
