/*
 * Builds the app's bitmap fonts from their file names and picks those that depend on the script.
 * The constructor makes the fixed fonts and then, in a Chinese edition, settles the character set
 * from the stored choice or the device's country. setChineseCharacters and changeLanguage later
 * replace the character font and the regional pair. Unloading frees font data but keeps the font
 * objects, so that they can be drawn again.
 */
#include "services/graphics/fonts.h"

#include <fmt/core.h>

#include "config/product.h"
#include "engine/engine.h"
#include "services/store/database.h"
#include "services/store/options.h"

namespace jolo {
namespace {

struct RegionalSet {
  std::string_view code;
  std::string_view name;
  float fillOffset;
};

constexpr RegionalSet REGIONAL_SETS[] = {
    {"zh-Hant", "Trad_Chinese", 3.5F},
    {"zh-Hans", "Simp_Chinese", 1},
    {"ja", "Japanese", 1},
};

constexpr std::string_view SIMPLIFIED = "simplified";
constexpr std::string_view TRADITIONAL = "traditional";

BitmapFont font(Engine& engine, std::string_view name) {
  return {engine, fmt::format("fonts/{}.fnt", name)};
}

// "Western" with size 50 gives fonts/Western_Outline_50.fnt and fonts/Western_Fill_50.fnt, so both
// layers need a file of the same size.
FontPair fontPair(Engine& engine, std::string_view name, int size, float fillOffset) {
  return {font(engine, fmt::format("{}_Outline_{}", name, size)), font(engine, fmt::format("{}_Fill_{}", name, size)),
          fillOffset};
}

BitmapFont fontOf(Engine& engine, ChineseCharacters characters) {
  return font(engine, characters == ChineseCharacters::Simplified ? "Simp_Characters" : "Trad_Characters");
}

}  // namespace

Fonts::Fonts(Engine& engine, Database& db, const Product& product)
    : white_128(font(engine, "white_128")),
      white_32(font(engine, "white_32")),
      white_hand_64(font(engine, "white_hand_64")),
      hand_64(font(engine, "hand_64")),
      rounded_white_64(font(engine, "rounded_white_64")),
      rounded_white_edge_64(font(engine, "rounded_white_edge_64")),
      mclaren(font(engine, "mclaren")),
      westernSmall(fontPair(engine, "Western", 50, 1)),
      westernBig(fontPair(engine, "Western", 80, 3)),
      engine_(engine),
      db_(db),
      characterFont_(fontOf(engine, ChineseCharacters::Simplified)) {
  // Other editions keep the simplified font of the initializer list and store no choice.
  if (product.language != Language::Chinese) return;
  const auto stored = db.getChoice(option::CHINESE_CHARACTERS, {SIMPLIFIED, TRADITIONAL});
  const std::string& country = engine.device.country;
  // A stored choice outranks the country: a device in TW stays with simplified characters once
  // they are stored.
  const bool traditional = stored ? *stored == TRADITIONAL : country == "TW" || country == "HK";
  setChineseCharacters(traditional ? ChineseCharacters::Traditional : ChineseCharacters::Simplified);
}

void Fonts::setChineseCharacters(ChineseCharacters characters) {
  characters_ = characters;
  // The member is assigned in place, so a reference from characterFont() stays valid and sees the
  // new font.
  characterFont_ = fontOf(engine_, characters);
  db_.setOption(option::CHINESE_CHARACTERS, characters == ChineseCharacters::Simplified ? SIMPLIFIED : TRADITIONAL);
}

void Fonts::changeLanguage(std::string_view code) {
  if (regional) {
    regional->outline.unload();
    regional->fill.unload();
  }
  // A code outside the table, such as "en", leaves the previous pair in place, with its data
  // unloaded.
  for (const RegionalSet& set : REGIONAL_SETS) {
    if (set.code == code) regional = fontPair(engine_, set.name, 50, set.fillOffset);
  }
}

void Fonts::unload() {
  // A font added to the class must join this list or the pairs below, or its data stays loaded.
  for (BitmapFont* each : {&white_128, &white_32, &white_hand_64, &hand_64, &rounded_white_64, &rounded_white_edge_64,
                           &mclaren, &characterFont_}) {
    each->unload();
  }
  for (FontPair* pair : {&westernSmall, &westernBig, regional ? &*regional : nullptr}) {
    if (!pair) continue;
    pair->outline.unload();
    pair->fill.unload();
  }
}

}  // namespace jolo
