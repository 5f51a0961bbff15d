// Every bitmap font of the app. None is read before it is drawn.
#pragma once

#include <optional>

#include "services/graphics/bitmap_font.h"

namespace jolo {

class Database;
struct Product;

// The two layers of the standard text.
struct FontPair {
  BitmapFont outline;
  BitmapFont fill;
  float fillOffset;  // right and down, at scale 1
};

enum class ChineseCharacters { Simplified, Traditional };

class Fonts {
 public:
  // A Chinese edition stores its character set on the first start.
  Fonts(Engine& engine, Database& db, const Product& product);

  BitmapFont white_128;
  BitmapFont white_32;
  BitmapFont white_hand_64;
  BitmapFont hand_64;
  BitmapFont rounded_white_64;
  BitmapFont rounded_white_edge_64;
  BitmapFont mclaren;

  FontPair westernSmall;
  FontPair westernBig;
  std::optional<FontPair> regional;  // of the last Chinese or Japanese interface language

  // The characters that a Chinese edition teaches.
  ChineseCharacters chineseCharacters() const { return characters_; }
  void setChineseCharacters(ChineseCharacters characters);
  BitmapFont& characterFont() { return characterFont_; }

  void changeLanguage(std::string_view code);
  // Frees the fonts of earlier screens; those in use are read again.
  void unload();

 private:
  Engine& engine_;
  Database& db_;
  ChineseCharacters characters_ = ChineseCharacters::Simplified;
  BitmapFont characterFont_;
};

}  // namespace jolo
