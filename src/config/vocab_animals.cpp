// The animals of land and sea.
#include "config/vocab_topics.h"

namespace jolo::topics {

// Row order is teaching order, because Topic::add() numbers the words as they come: "bear" gets 1
// and "tiger" 10. Inserting a row shifts the index of those after it.
Topic animals(Language taught) {
  struct Row {
    Word word;
    const char* plural;
    // One element for each character, so "bear" has one and "lion" two. The fields run
    // traditional, simplified, pinyin, clip, and both character forms are filled in even when they
    // are the same.
    Syllables chinese;
  };
  // Plurals are written out because a rule would miss "mice". A syllable in the neutral tone has
  // no mark in its pinyin and the digit 5 in its clip: "zi" and "zi5".
  const Row ROWS[] = {
      {{"bear", "oso", "ours", "bär"}, "bears", {{"熊", "熊", "xióng", "xiong2"}}},
      {{"bird", "pájaro", "oiseau", "vogel"}, "birds", {{"鳥", "鸟", "niǎo", "niao3"}}},
      {{"cat", "gato", "chat", "katze"}, "cats", {{"貓", "猫", "māo", "mao1"}}},
      {{"dog", "perro", "chien", "hund"}, "dogs", {{"狗", "狗", "gǒu", "gou3"}}},
      {{"lion", "león", "lion", "löwe"}, "lions", {{"獅", "狮", "shī", "shi1"}, {"子", "子", "zi", "zi5"}}},
      {{"monkey", "mono", "singe", "affe"}, "monkeys", {{"猴", "猴", "hóu", "hou2"}, {"子", "子", "zi", "zi5"}}},
      {{"mouse", "ratón", "souris", "maus"}, "mice", {{"老", "老", "lǎo", "lao3"}, {"鼠", "鼠", "shǔ", "shu3"}}},
      {{"pig", "cerdo", "cochon", "schwein"}, "pigs", {{"豬", "猪", "zhū", "zhu1"}}},
      {{"rabbit", "conejo", "lapin", "hase"}, "rabbits", {{"兔", "兔", "tù", "tu4"}, {"子", "子", "zi", "zi5"}}},
      {{"tiger", "tigre", "tigre", "tiger"}, "tigers", {{"老", "老", "lǎo", "lao3"}, {"虎", "虎", "hǔ", "hu3"}}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    // The syllables reach the entry only when Chinese is taught; the plural set next is English in
    // all editions.
    VocabEntry entry = entryFor(row.word, taught, row.chinese);
    entry.plural = row.plural;
    topic.add(entry);
  }
  return topic;
}

// These rows have no plural and no syllables, so a Chinese edition gets the English spelling and
// an empty character list. The index runs from 1 for "shrimp" to 12 for "whale".
Topic sea(Language taught) {
  // The French editions have no sea lesson, so their column keeps the English words.
  const Word WORDS[] = {
      {"shrimp", "camaron", "shrimp", "garnele"},     {"fish", "pescado", "fish", "fisch"},
      {"crab", "cangrejo", "crab", "krabbe"},         {"jellyfish", "medusa", "jellyfish", "qualle"},
      {"lobster", "langosta", "lobster", "hummer"},   {"octopus", "pulpo", "octopus", "tintenfisch"},
      {"penguin", "pinguino", "penguin", "pinguin"},  {"seal", "foca", "seal", "robbe"},
      {"turtle", "tortuga", "turtle", "schildkröte"}, {"dolphin", "delfin", "dolphin", "delphin"},
      {"shark", "tiburon", "shark", "haifisch"},      {"whale", "ballena", "whale", "walfisch"},
  };
  Topic topic;
  for (const Word& word : WORDS) topic.add(entryFor(word, taught));
  return topic;
}

// These entries do not pass through Topic::add(), so their index is written by hand and a new row
// must continue it with 4. The word order is fixed: base form and comparative, then the same for
// the opposite.
std::vector<ComparisonEntry> seaComparisons() {
  return {
      {1, {"big", "bigger", "small", "smaller"}},
      {2, {"fast", "faster", "slow", "slower"}},
      {3, {"long", "longer", "short", "shorter"}},
  };
}

}  // namespace jolo::topics
