/*
 * Parses the line-based text of a font into glyphs, kernings and measures, and loads the page
 * picture on first use. Each line becomes a tag with name=value pairs, whose numbers are checked
 * against bounds before they are stored. The page size on the common line bounds the glyphs, so
 * that line has to come before them. Lines that fail the checks are collected as faults, which
 * BitmapFont reports when it loads.
 */
#include "services/graphics/bitmap_font.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/engine.h"

namespace jolo {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr double MOST_PIXELS = 1 << 14;  // far beyond any page of glyphs
constexpr double LAST_CODE = 0x10FFFF;
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

// One line: a tag, then name=value pairs up to the first thing that is not one.
class FontLine {
 public:
  // The tag and all values are views into the line given, which must outlive this object. `char
  // id=65 x=2` gives the tag char and the pairs id, 65 and x, 2. A quoted value may hold blanks,
  // and one without its closing quote runs to the end of the line.
  explicit FontLine(std::string_view line) : rest_(line) {
    tag = takeName();
    for (auto name = takeName(); !name.empty() && skip('='); name = takeName()) {
      const bool quoted = skip('"');
      attributes_.emplace_back(name, take(quoted ? rest_.find('"') : rest_.find_first_of(BLANKS)));
      if (quoted) skip('"');
    }
  }

  std::string_view text(std::string_view name) const {
    const auto found = std::ranges::find(attributes_, name, &Attribute::first);
    return found == attributes_.end() ? "" : found->second;
  }
  float number(std::string_view name) const {
    constexpr double LARGEST = 1 << 21;  // above every code point
    // Text that is missing or not a number gives 0. The clamp keeps the later conversion to an
    // integer in range, and a float holds every whole number up to this limit exactly, so code
    // points survive.
    return static_cast<float>(std::clamp(parseNumber(text(name)).value_or(0), -LARGEST, LARGEST));
  }
  // Whether each is a number within the bounds, as a file that is cut short or damaged may not have it.
  bool hasNumbers(std::initializer_list<std::string_view> names, double lowest, double highest) const {
    return std::ranges::all_of(names, [&](std::string_view name) {
      const std::optional<double> found = parseNumber(text(name));
      // An empty optional compares below every number, so a missing or unreadable value fails the
      // first test.
      return found >= lowest && found <= highest;
    });
  }
  Vector pair(std::string_view x, std::string_view y) const { return {number(x), number(y)}; }
  char32_t code(std::string_view name) const { return static_cast<char32_t>(static_cast<int>(number(name))); }

  std::string_view tag;

 private:
  using Attribute = std::pair<std::string_view, std::string_view>;

  std::string_view take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  std::string_view takeName() {
    // With nothing but blanks left, the search gives npos, and take then uses up the rest.
    take(rest_.find_first_not_of(BLANKS));
    return take(rest_.find_first_not_of(NAME_LETTERS));
  }
  bool skip(char c) { return rest_.starts_with(c) && !take(1).empty(); }

  std::string_view rest_;
  std::vector<Attribute> attributes_;
};

}  // namespace

namespace {

bool isWholeGlyph(const FontLine& line, Vector pageSize) {
  if (!line.hasNumbers({"id"}, 0, LAST_CODE) ||
      !line.hasNumbers({"xoffset", "yoffset", "xadvance"}, -MOST_PIXELS, MOST_PIXELS) ||
      !line.hasNumbers({"x", "width"}, 0, pageSize.x) || !line.hasNumbers({"y", "height"}, 0, pageSize.y)) {
    return false;
  }
  // Each measure may fit alone and the sum still not: on a page 256 wide, x 250 and width 10 pass
  // above but end at 260.
  return line.number("x") + line.number("width") <= pageSize.x &&
         line.number("y") + line.number("height") <= pageSize.y;
}

bool isWholeKerning(const FontLine& line) {
  return line.hasNumbers({"first", "second"}, 0, LAST_CODE) && line.hasNumbers({"amount"}, -MOST_PIXELS, MOST_PIXELS);
}

// A file cut short says how many glyphs and kernings it had.
void countWhatIsLeft(FontData& font, size_t glyphs, size_t kernings) {
  // A glyph that parse refused counts as missing here too, and ids that repeat count once, since
  // the map keeps one entry for each.
  if (font.glyphs.size() < glyphs)
    font.faults.push_back(fmt::format("{} of its {} glyphs", font.glyphs.size(), glyphs));
  if (font.kernings.size() < kernings)
    font.faults.push_back(fmt::format("{} of its {} kernings", font.kernings.size(), kernings));
}

}  // namespace

FontData FontData::parse(std::string_view text) {
  FontData font;
  size_t glyphs = 0;
  size_t kernings = 0;
  int number = 0;
  for (const std::string& row : split(text, "\n")) {
    const FontLine line(row);
    ++number;
    if (line.tag == "char") {
      if (!isWholeGlyph(line, font.page.contentSize)) {
        font.faults.push_back(fmt::format("line {}, a glyph that cannot be read", number));
        continue;
      }
      font.glyphs[line.code("id")] = {.stored = Rect::at(line.pair("x", "y"), line.pair("width", "height")),
                                      .offset = line.pair("xoffset", "yoffset"),
                                      .xadvance = line.number("xadvance")};
    } else if (line.tag == "kerning") {
      if (!isWholeKerning(line)) {
        font.faults.push_back(fmt::format("line {}, a kerning that cannot be read", number));
        continue;
      }
      font.kernings[{line.code("first"), line.code("second")}] = line.number("amount");
    } else if (line.tag == "info") {
      font.face = line.text("face");
    } else if (line.tag == "common") {
      if (!line.hasNumbers({"lineHeight", "base", "scaleW", "scaleH"}, 0, MOST_PIXELS)) {
        font.faults.push_back(fmt::format("line {}, the measures that cannot be read", number));
        continue;
      }
      font.lineHeight = line.number("lineHeight");
      font.base = line.number("base");
      font.page.contentSize = line.pair("scaleW", "scaleH");
    } else if (line.tag == "page") {
      font.png = "fonts/" + std::string(line.text("file"));
    } else if (line.tag == "chars" || line.tag == "kernings") {
      // Without a readable count 0 is expected, so no shortage is reported.
      const bool counted = line.hasNumbers({"count"}, 0, LAST_CODE);
      (line.tag == "chars" ? glyphs : kernings) = counted ? static_cast<size_t>(line.number("count")) : 0;
    }
  }
  countWhatIsLeft(font, glyphs, kernings);
  return font;
}

float FontData::kerning(char32_t first, char32_t second) const {
  const auto found = kernings.find({first, second});
  return found == kernings.end() ? 0 : found->second;
}

const FontData& BitmapFont::load() {
  if (data_) return *data_;
  FontData font = FontData::parse(readFile(engine_->files.resource(path_)).value_or(""));
  if (font.png.empty() || font.page.contentSize.x <= 0 || font.page.contentSize.y <= 0) {
    engine_->journal.missing(path_);
    font = {};
  } else {
    for (const std::string& fault : font.faults) engine_->journal.missing(fmt::format("{}: {}", path_, fault));
    font.page.texture = engine_->textures.load(font.png, Mipmaps::Yes);
  }
  // Kept even when the font could not be read, so that the failure is reported once and not at
  // every string. References and glyph pointers handed out last until unload.
  data_ = std::make_unique<const FontData>(std::move(font));
  return *data_;
}

const FontData::Glyph* BitmapFont::glyph(char32_t code) {
  const auto& glyphs = load().glyphs;
  if (const auto found = glyphs.find(code); found != glyphs.end()) return &found->second;
  // A font with no glyphs at all would otherwise be reported again for every character.
  if (!glyphs.empty()) engine_->journal.missing(path_ + ": " + CodeToUTF8(code));
  return nullptr;
}

}  // namespace jolo
