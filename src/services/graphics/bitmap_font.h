// A font in the text BMFont format, read when it is first drawn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image_sheet.h"

namespace jolo {

class Engine;

struct FontData {
  struct Glyph {
    Rect stored;  // in the page
    Vector offset;
    float xadvance = 0;
  };

  // Reads what it can, and leaves out each glyph or kerning that it cannot, which goes into `faults`; the page's
  // picture is not loaded.
  static FontData parse(std::string_view text);

  float kerning(char32_t first, char32_t second) const;

  std::string face;
  float lineHeight = 0;
  float base = 0;
  std::string png;
  ImageSheet page;
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  std::vector<std::string> faults;  // what a damaged or cut file lacks, for the report
};

class BitmapFont {
 public:
  BitmapFont(Engine& engine, std::string path) : engine_(&engine), path_(std::move(path)) {}

  // A font that cannot be read has no glyphs.
  const FontData& load();
  // Strings on the screen keep their look.
  void unload() { data_.reset(); }
  bool loaded() const { return data_ != nullptr; }

  // Null for a character that the font lacks, which is reported.
  const FontData::Glyph* glyph(char32_t code);

 private:
  Engine* engine_;
  std::string path_;
  std::unique_ptr<const FontData> data_;
};

}  // namespace jolo
