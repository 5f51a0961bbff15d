// Every word that the lessons teach, by topic. The English word ties the content together: it names
// the voice clips, the sprite frames and the song lyrics. Only the spellings differ between editions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "config/language.h"

namespace jolo {

struct ChineseSyllable {
  std::string tCharacter;  // traditional
  std::string sCharacter;  // simplified
  std::string pinyin;      // with its tone mark: "xióng"
  std::string audio;       // its clip, with a tone digit: "xiong2"
};

// A topic fills in only the fields it has a use for.
struct VocabEntry {
  int index = 0;                         // place in the topic, from 1
  std::string word;                      // English
  std::string spelling;                  // in the taught language; English where the topic has none
  std::string plural;                    // English
  std::string spelling_plural;           // body, clothes
  std::vector<ChineseSyllable> chinese;  // Chinese editions: animals, vehicles, rooms, furniture
  std::string pinyin;                    // Chinese editions: numbers
  int explodePieces = 0;                 // fruits, food
  Color color;                           // colours, fruits, clothes, food
  Color burnedColor;                     // colours, clothes
  int lineOffset = 0;                    // clothes: how it hangs on the washing line
  std::array<std::string, 2> adjectives;
  int x_offset = 0;
  int y_offset = 0;
  int flip = 1;       // vehicles: which way the picture faces
  std::string noise;  // furniture: the material it sounds like
};

// A colour in every language, whatever the edition teaches.
struct ColorRecord {
  std::string word, spanish, french, german, pinyin, tCharacter, sCharacter;
  std::vector<std::string> audioFilenames;
  Color rgb;
};

struct ComparisonEntry {
  int index = 0;
  std::array<std::string, 4> words;  // big, bigger, small, smaller
};

// A topic's words in teaching order, and the same words by their English name.
class Topic {
 public:
  void add(VocabEntry entry);

  const std::vector<VocabEntry>& list() const { return entries_; }
  // As a map lookup gives it: no record for a word of another topic.
  const VocabEntry* at(std::string_view word) const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<VocabEntry> entries_;
};

struct Vocabulary {
  explicit Vocabulary(Language taught);

  const ColorRecord* findColor(std::string_view word) const;
  std::optional<int> numberValue(std::string_view word) const;  // "three" is 3
  const std::string& numberName(int value) const;               // 0 to 10
  std::vector<VocabEntry> feltNumbers() const;                  // one to ten

  std::vector<ColorRecord> colorRecords;
  Topic colors, numbers, animals, fruits, body, vehicles, vehicleAdjectives, clothes, food, rooms, furniture, sea;
  std::vector<ComparisonEntry> seaComparisons;
};

}  // namespace jolo
