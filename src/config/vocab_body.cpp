// The body and what it wears.
#include "config/vocab_topics.h"

namespace jolo::topics {

// Both forms of a word are full translations here, so the plural can follow the taught language.
// The index runs from 1 for "hair" to 12 for "toe".
Topic body(Language taught) {
  struct Row {
    Word word;
    Word plural;
  };
  const Row ROWS[] = {
      {{"hair", "pelo", "cheveux", "haare"}, {"hair", "pelos", "hair", "hair"}},
      {{"head", "cabeza", "tête", "kopf"}, {"heads", "cabezas", "heads", "heads"}},
      {{"eye", "ojo", "oeil", "auge"}, {"eyes", "ojos", "yeux", "augen"}},
      {{"ear", "oreja", "oreille", "ohr"}, {"ears", "orejas", "oreilles", "ohren"}},
      {{"nose", "nariz", "nez", "nase"}, {"noses", "narizes", "noses", "noses"}},
      {{"mouth", "boca", "bouche", "mund"}, {"mouths", "bocas", "mouths", "mouths"}},
      {{"arm", "brazo", "bras", "arm"}, {"arms", "brazos", "bras", "arme"}},
      {{"hand", "mano", "main", "hand"}, {"hands", "manos", "mains", "hände"}},
      {{"finger", "dedo", "finger", "finger"}, {"fingers", "dedos", "doigts", "finger"}},
      {{"leg", "pierna", "jambe", "bein"}, {"legs", "piernas", "jambes", "beine"}},
      {{"foot", "pie", "pied", "fuß"}, {"feet", "pies", "pieds", "füße"}},
      {{"toe", "dedo del pie", "toe", "toe"}, {"toes", "dedos del pie", "orteils", "zehen"}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    VocabEntry entry = entryFor(row.word, taught);
    // Two plurals are kept: the English one for all editions and the one in the taught language.
    // With French, "eye" gets plural "eyes" and spelling_plural "yeux"; with Chinese, in() falls
    // back to English and both are "eyes".
    entry.plural = row.plural.english;
    entry.spelling_plural = row.plural.in(taught);
    topic.add(entry);
  }
  return topic;
}

// Clothes carry a single English plural, together with their place on the line and their colour.
// The index runs from 1 for "hat" to 11 for "sweater".
Topic clothes(Language taught) {
  struct Row {
    Word word;
    const char* plural;
    // Signed: the values run from -63 for "glasses" to 40 for "dress".
    int lineOffset;
    Color color;
  };
  // Words that are already plural in English have a "pairs_" form, such as "pairs_socks". Code
  // that looks for a plain plural must allow for the prefix.
  const Row ROWS[] = {
      {{"hat", "sombrero", "chapeau", "hut"}, "hats", -60, {0.92F, 0.38F, 0.49F}},
      {{"shirt", "camisa", "chemise", "hemd"}, "shirts", -18, {1, 0.8F, 0}},
      {{"jacket", "chaqueta", "veste", "jacke"}, "jackets", -5, {0.33F, 0.74F, 0.61F}},
      {{"pants", "pantalon", "pantalon", "hose"}, "pairs_pants", 5, {0.64F, 0.64F, 0.64F}},
      {{"shorts", "short", "short", "kurze hose"}, "pairs_shorts", -40, {1, 0.6F, 0.02F}},
      {{"socks", "calcetines", "chaussettes", "socken"}, "pairs_socks", -47, {0.77F, 0.09F, 0.09F}},
      {{"shoes", "zapatos", "chaussures", "schuhe"}, "pairs_shoes", -43, {0.8F, 0.27F, 0.07F}},
      {{"skirt", "falda", "jupe", "rock"}, "skirts", -40, {0.46F, 0.34F, 0.67F}},
      {{"dress", "vestido", "robe", "kleid"}, "dresses", 40, {0.35F, 0.38F, 0.58F}},
      {{"glasses", "anteojos", "lunettes", "brillen"}, "pairs_glasses", -63, {0.34F, 0.34F, 0.34F}},
      {{"sweater", "sueter", "sweatshirt", "pullover"}, "sweaters", -14, {0.77F, 0.09F, 0.09F}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    VocabEntry entry = entryFor(row.word, taught);
    // Both fields get the same English text, so a Spanish edition has the spelling "camisa" but
    // the spelling_plural "shirts".
    entry.plural = entry.spelling_plural = row.plural;
    entry.lineOffset = row.lineOffset;
    entry.color = row.color;
    // Worked out from the row's colour, so the two cannot drift apart. The shirt's {1, 0.8, 0}
    // adds up to 1.8 and becomes about {0.444, 0.356, 0}.
    entry.burnedColor = burned(row.color);
    topic.add(entry);
  }
  return topic;
}

}  // namespace jolo::topics
