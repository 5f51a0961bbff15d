// Vehicles and the words that describe them.
#include "config/vocab_topics.h"

namespace jolo::topics {

// The index runs from 1 for "car" to 9 for "train". Adjectives, offset and facing are the same in
// all editions; only the spelling and the characters depend on the language.
Topic vehicles(Language taught) {
  struct Row {
    Word word;
    // A pair of opposites, either big and small or long and short. These English words are also
    // entries of vehicleAdjectives(), so they can be looked up there.
    std::array<std::string, 2> adjectives;
    // Zero or negative here, from 0 for "bicycle" to -36 for "helicopter".
    int y_offset;
    // Either 1 or -1. A zero would give the picture no direction.
    int flip;
    Syllables chinese;
  };
  const Row ROWS[] = {
      {{"car", "automóvil", "voiture", "auto"},
       {"big", "small"},
       -6,
       -1,
       {{"汽", "汽", "qì", "qi4"}, {"車", "车", "chē", "che1"}}},
      {{"bus", "autobús", "bus", "bus"},
       {"big", "small"},
       -31,
       -1,
       {{"公", "公", "gōng", "gong1"}, {"車", "车", "chē", "che1"}}},
      {{"truck", "camión", "camion", "lastwagen"},
       {"long", "short"},
       -18,
       1,
       {{"貨", "货", "huò", "huo4"}, {"車", "车", "chē", "che1"}}},
      {{"motorbike", "motocicleta", "moto", "motorrad"},
       {"big", "small"},
       -6,
       -1,
       {{"機", "机", "jī", "ji1"}, {"車", "车", "chē ", "che1"}}},
      {{"bicycle", "bicicleta", "vélo", "fahrrad"},
       {"big", "small"},
       0,
       1,
       {{"腳", "脚", "jiǎo", "jiao3"}, {"踏", "踏", "tà", "ta4"}, {"車", "车", "chē", "che1"}}},
      {{"airplane", "avión", "avion", "flugzeug"},
       {"long", "short"},
       -11,
       1,
       {{"飛", "飞", "fēi", "fei1"}, {"機", "机", "jī", "ji1"}}},
      {{"helicopter", "helicóptero", "hélicopter", "hubschrauber"},
       {"big", "small"},
       -36,
       -1,
       {{"直", "直", "zhí", "zhi2"}, {"升", "升", "shēng", "sheng1"}, {"機", "机", "jī", "ji1"}}},
      {{"boat", "barco", "bateau", "boot"}, {"big", "small"}, -35, 1, {{"船", "船", "chuán", "chuan2"}}},
      {{"train", "tren", "train", "zug"},
       {"long", "short"},
       -5,
       -1,
       {{"火", "火", "huǒ", "huo3"}, {"車", "车", "chē", "che1"}}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    VocabEntry entry = entryFor(row.word, taught, row.chinese);
    entry.adjectives = row.adjectives;
    entry.y_offset = row.y_offset;
    entry.flip = row.flip;
    topic.add(entry);
  }
  return topic;
}

// Takes no language: the entries are built directly, without entryFor(), and hold just the English
// word and an offset. Topic::add() numbers them from 1 for "big" to 6 for "slow".
Topic vehicleAdjectives() {
  const std::pair<const char*, int> ROWS[] = {{"big", 20},   {"small", 40}, {"long", 0},
                                              {"short", 50}, {"fast", 0},   {"slow", 0}};
  Topic topic;
  // Designated initialisers must follow the order of the fields in VocabEntry, so word comes
  // before y_offset. Fields not named keep their defaults, such as flip at 1.
  for (const auto& [word, offset] : ROWS) topic.add({.word = word, .y_offset = offset});
  return topic;
}

}  // namespace jolo::topics
