// Colours and numbers.
#include "config/vocab_topics.h"

namespace jolo::topics {

// The fields are filled by position, and the first seven are all strings, so two swapped columns
// would still compile. Traditional comes before simplified. "pink" has two clips because its
// Chinese name has two syllables.
std::vector<ColorRecord> colorRecords() {
  return {
      {"red", "rojo", "rouge", "rot", "hóng", "紅", "红", {"hong2"}, {1, 0, 0}},
      {"blue", "azul", "bleu", "blau", "lán", "藍", "蓝", {"lan2"}, {0.1451F, 0.1451F, 1}},
      {"green", "verde", "vert", "grün", "lǜ", "綠", "绿", {"lv4"}, {0.2F, 0.6667F, 0}},
      {"yellow", "amarillo", "jaune", "gelb", "huáng", "黃", "黄", {"huang2"}, {1, 0.851F, 0}},
      {"orange", "naranja", "orange", "orange", "jú", "橘", "橘", {"ju2"}, {1, 0.498F, 0}},
      {"purple", "violeta", "violet", "lila", "zǐ", "紫", "紫", {"zi3"}, {0.4667F, 0.1412F, 0.5843F}},
      {"pink", "rosa", "rose", "rosa", "fěn hóng", "粉紅", "粉红", {"fen3", "hong2"}, {1, 0.5176F, 0.5176F}},
      {"brown", "marrón", "marron", "braun", "zōng", "棕", "棕", {"zong1"}, {0.4196F, 0.2745F, 0.051F}},
      {"black", "negro", "noir", "schwarz", "hēi", "黑", "黑", {"hei1"}, {0, 0, 0}},
      {"gray", "gris", "gris", "grau", "huī", "灰", "灰", {"hui1"}, {0.6275F, 0.6275F, 0.6275F}},
      {"white", "blanco", "blanc", "weiß", "bái", "白", "白", {"bai2"}, {1, 1, 1}},
  };
}

// Derives the topic from colorRecords(), so both lists share their order, words and RGB values,
// and a new colour is added in one place.
Topic colors(Language taught) {
  Topic topic;
  for (const ColorRecord& record : colorRecords()) {
    // The Word only points into the strings of this record. That works because entryFor() copies
    // the text into the entry before the record goes away.
    const Word word{record.word.c_str(), record.spanish.c_str(), record.french.c_str(), record.german.c_str()};
    VocabEntry entry = entryFor(word, taught);
    // Chinese colours are spelled in pinyin, so "red" becomes "hóng" in place of the English word
    // that entryFor() put there.
    if (taught == Language::Chinese) entry.spelling = record.pinyin;
    entry.color = record.rgb;
    entry.burnedColor = burned(record.rgb);
    topic.add(entry);
  }
  return topic;
}

// "zero" must stay first and the values must follow without gaps. Vocabulary::numberValue() takes
// 1 from the index, numberName() uses the value as a position, and feltNumbers() skips the first
// entry.
Topic numbers(Language taught) {
  struct Row {
    Word word;
    const char *numeral, *pinyin;
  };
  const Row ROWS[] = {
      {{"zero", "zero", "zero", "zero"}, "零", "líng"},   {{"one", "uno", "un", "eins"}, "一", "yī"},
      {{"two", "dos", "deux", "zwei"}, "二", "èr"},       {{"three", "tres", "trois", "drei"}, "三", "sān"},
      {{"four", "cuatro", "quatre", "vier"}, "四", "sì"}, {{"five", "cinco", "cinq", "fünf"}, "五", "wǔ"},
      {{"six", "seis", "six", "sechs"}, "六", "liù"},     {{"seven", "siete", "sept", "sieben"}, "七", "qī"},
      {{"eight", "ocho", "huit", "acht"}, "八", "bā"},    {{"nine", "nueve", "neuf", "neun"}, "九", "jiǔ"},
      {{"ten", "diez", "dix", "zehn"}, "十", "shí"},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    VocabEntry entry = entryFor(row.word, taught);
    if (taught == Language::Chinese) {
      // Unlike the colours, a Chinese number is spelled with its character and has its pinyin in a
      // field of its own: "three" gets "三" and "sān".
      entry.spelling = row.numeral;
      entry.pinyin = row.pinyin;
    }
    topic.add(entry);
  }
  return topic;
}

}  // namespace jolo::topics
