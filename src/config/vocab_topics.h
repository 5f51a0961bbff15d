// What the word tables share. Private to the vocab*.cpp files.
#pragma once

#include "config/vocab.h"

namespace jolo::topics {

using Syllables = std::vector<ChineseSyllable>;

struct Word {
  const char *english, *spanish, *french, *german;

  // The Chinese editions spell in English and carry their characters beside it.
  const char* in(Language taught) const;
};

VocabEntry entryFor(const Word& word, Language taught, const Syllables& chinese = {});
Color burned(Color color);

std::vector<ColorRecord> colorRecords();
Topic colors(Language taught);
Topic numbers(Language taught);
Topic animals(Language taught);
Topic sea(Language taught);
std::vector<ComparisonEntry> seaComparisons();
Topic fruits(Language taught);
Topic food(Language taught);
Topic body(Language taught);
Topic clothes(Language taught);
Topic vehicles(Language taught);
Topic vehicleAdjectives();
Topic rooms(Language taught);
Topic furniture(Language taught);

}  // namespace jolo::topics
