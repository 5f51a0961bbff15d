// The house: its rooms and its furniture.
#include "config/vocab_topics.h"

namespace jolo::topics {

// The index runs from 1 for "bedroom" to 6 for "garage". Two of the English words contain a space,
// and it is part of the key: at("living room") finds the entry, at("livingroom") gives null.
Topic rooms(Language taught) {
  struct Row {
    Word word;
    // Each character is a syllable with its own clip, in reading order. "bedroom" is "wo4"
    // followed by "fang2", and "kitchen" ends with that same "fang2" clip.
    Syllables chinese;
  };
  const Row ROWS[] = {
      {{"bedroom", "dormitorio", "chambre", "schlafzimmer"},
       {{"臥", "卧", "wò", "wo4"}, {"房", "房", "fáng", "fang2"}}},
      {{"bathroom", "baño", "salle de bain", "badezimmer"}, {{"浴", "浴", "yù", "yu4"}, {"室", "室", "shì", "shi4"}}},
      {{"living room", "sala de estar", "salon", "wohnzimmer"},
       {{"客", "客", "kè", "ke4"}, {"廳", "厅", "tīng", "ting1"}}},
      {{"dining room", "comedor", "salle à manger", "esszimmer"},
       {{"飯", "饭", "fàn", "fan4"}, {"廳", "厅", "tīng", "ting1"}}},
      {{"kitchen", "cocina", "cuisine", "küche"}, {{"廚", "厨", "chú", "chu2"}, {"房", "房", "fáng", "fang2"}}},
      {{"garage", "cochera", "garage", "garage"}, {{"車", "车", "chē", "che1"}, {"庫", "库", "kù", "ku4"}}},
  };
  Topic topic;
  // A room needs nothing beyond what entryFor() fills in, so the entry goes straight into the
  // topic, where it gets its index.
  for (const Row& row : ROWS) topic.add(entryFor(row.word, taught, row.chinese));
  return topic;
}

// Works like rooms(), with a sound material added to each entry. The index runs from 1 for
// "television" to 12 for "sink".
Topic furniture(Language taught) {
  struct Row {
    Word word;
    // One of five names: "lecky", "metal", "wood", "sofa" or "ceramic". Pieces share them, as
    // "toilet" and "sink" share "ceramic", so a noise does not identify a piece.
    const char* noise;
    Syllables chinese;
  };
  // The two character forms often differ, as in "電" and "电", and are repeated where they do not,
  // as in "床". Leaving one out would shift the pinyin and the clip into the wrong fields.
  const Row ROWS[] = {
      {{"television", "televisión", "télévision", "fernseher"},
       "lecky",
       {{"電", "电", "diàn", "dian4"}, {"視", "视", "shì", "shi4"}}},
      {{"fridge", "nevera", "frigo", "kühlschrank"},
       "metal",
       {{"冰", "冰", "bīng", "bing1"}, {"箱", "箱", "xiāng", "xiang1"}}},
      {{"computer", "computadora", "ordinateur", "computer"},
       "lecky",
       {{"電", "电", "diàn", "dian4"}, {"腦", "脑", "nǎo", "nao3"}}},
      {{"lamp", "lámpara", "lampe", "lampe"}, "wood", {{"檯", "台", "tái", "tai2"}, {"燈", "灯", "dēng", "deng1"}}},
      {{"bed", "cama", "lit", "bett"}, "wood", {{"床", "床", "chuáng", "chuang2"}}},
      {{"chair", "silla", "chaise", "stuhl"}, "wood", {{"椅", "椅", "yǐ", "yi3"}, {"子", "子", "zi", "zi5"}}},
      {{"table", "mesa", "table", "tisch"}, "wood", {{"桌", "桌", "zhuō", "zhuo1"}, {"子", "子", "zi", "zi5"}}},
      {{"sofa", "sofá", "canapé", "sofa"}, "sofa", {{"沙", "沙", "shā", "sha1"}, {"發", "发", "fā", "fa1"}}},
      {{"bookcase", "librera", "bibliothèque", "bücherregal"},
       "wood",
       {{"書", "书", "shū", "shu1"}, {"櫃", "柜", "guì", "gui4"}}},
      {{"toilet", "inodoro", "toilettes", "toilette"},
       "ceramic",
       {{"馬", "马", "mǎ", "ma3"}, {"桶", "桶", "tǒng", "tong3"}}},
      {{"bathtub", "tina", "baignoire", "badewanne"},
       "metal",
       {{"浴", "浴", "yù", "yu4"}, {"缸", "缸", "gāng", "gang1"}}},
      {{"sink", "lava manos", "lavabo", "waschbecken"},
       "ceramic",
       {{"水", "水", "shuǐ", "shui3"}, {"槽", "槽", "cáo", "cao2"}}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    // The syllables are dropped unless Chinese is taught, while the noise below is kept for all
    // languages because it is not a translated word.
    VocabEntry entry = entryFor(row.word, taught, row.chinese);
    entry.noise = row.noise;
    topic.add(entry);
  }
  return topic;
}

}  // namespace jolo::topics
