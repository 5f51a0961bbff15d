// Things to eat.
#include "config/vocab_topics.h"

namespace jolo::topics {

// Turns channel values written on a byte scale into fractions. Dividing by 256 leaves 255 at about
// 0.996, just short of full; 245, 30, 30 becomes about {0.957, 0.117, 0.117}. The parameters are
// floats, so whole numbers in the rows do not lead to integer division.
static Color fromBytes(float red, float green, float blue) {
  constexpr float STEPS = 256;
  return {red / STEPS, green / STEPS, blue / STEPS};
}

// The index runs from 1 for "watermelon" to 11 for "lemon". "orange" is also a colour word, which
// causes no clash because each Topic searches only its own entries.
Topic fruits(Language taught) {
  struct Row {
    Word word;
    const char* plural;
    // Between 4 and 6 for the fruits. It is set row by row and does not depend on the language.
    int explodePieces;
    Color color;
  };
  const Row ROWS[] = {
      {{"watermelon", "sandia", "pastèque", "wassermelone"}, "watermelons", 4, fromBytes(245, 30, 30)},
      {{"strawberry", "fresa", "fraise", "erdbeere"}, "strawberries", 4, fromBytes(245, 30, 30)},
      {{"banana", "banana", "banane", "banane"}, "bananas", 5, fromBytes(250, 255, 166)},
      {{"mango", "mango", "mangue", "mango"}, "mangoes", 5, fromBytes(255, 171, 44)},
      {{"starfruit", "carambola", "carambole", "sternfrucht"}, "starfruits", 5, fromBytes(255, 210, 60)},
      {{"apple", "manzana", "pomme", "apfel"}, "apples", 6, fromBytes(253, 255, 212)},
      {{"pear", "pera", "poire", "birne"}, "pears", 4, fromBytes(236, 255, 196)},
      {{"pineapple", "piña", "ananas", "ananas"}, "pineapples", 6, fromBytes(255, 241, 138)},
      {{"kiwifruit", "kiwi", "kiwi", "kiwi"}, "kiwifruits", 5, fromBytes(202, 255, 56)},
      {{"orange", "naranja", "orange", "orange"}, "oranges", 5, fromBytes(255, 166, 58)},
      {{"lemon", "limon", "citron", "zitrone"}, "lemons", 5, fromBytes(255, 244, 88)},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    // entryFor() sets the word and its spelling, and the row adds the rest. burnedColor is not
    // filled in for fruits, so it keeps its default.
    VocabEntry entry = entryFor(row.word, taught);
    entry.plural = row.plural;
    entry.explodePieces = row.explodePieces;
    entry.color = row.color;
    topic.add(entry);
  }
  return topic;
}

// Food rows have no plural, so both plural fields stay empty. The index runs from 1 for "soup" to
// 12 for "bread".
Topic food(Language taught) {
  struct Row {
    Word word;
    int explodePieces;
    // Written straight as fractions from 0 to 1, unlike the fruits. A byte value such as 245 put
    // here without fromBytes() would still compile but be far out of range.
    Color color;
  };
  // The English word is the lookup key, so at("hotdog") finds the entry while "hot dog", its
  // French and German spelling, finds nothing.
  const Row ROWS[] = {
      {{"soup", "sopa", "soupe", "suppe"}, 8, {1, 0.8F, 0}},
      {{"rice", "arroz", "riz", "reis"}, 6, {0.9765F, 0.9608F, 0.902F}},
      {{"pizza", "pizza", "pizza", "pizza"}, 5, {0.9373F, 0.7529F, 0.3294F}},
      {{"noodles", "fideos", "nouilles", "nudeln"}, 5, {0.9412F, 0.8F, 0.4745F}},
      {{"hotdog", "hotdog", "hot dog", "hot dog"}, 6, {0.9059F, 0.3176F, 0.0392F}},
      {{"egg", "huevo", "oeuf", "ei"}, 7, {1, 0.8F, 0}},
      {{"doughnut", "dona", "donut", "donut"}, 4, {0.6392F, 0.4667F, 0.2941F}},
      {{"chicken", "pollo", "poulet", "hänchen"}, 4, {0.8706F, 0.6157F, 0.3059F}},
      {{"cheese", "queso", "fromage", "käse"}, 4, {0.9608F, 0.9137F, 0.4118F}},
      {{"candy", "dulce", "bonbons", "bonbon"}, 5, {0.8941F, 0.8941F, 0.4706F}},
      {{"cake", "torta", "gâteau", "kuchen"}, 4, {1, 0.8157F, 0.8157F}},
      {{"bread", "pan", "pain", "brot"}, 7, {0.9373F, 0.8118F, 0.0549F}},
  };
  Topic topic;
  for (const Row& row : ROWS) {
    VocabEntry entry = entryFor(row.word, taught);
    entry.explodePieces = row.explodePieces;
    entry.color = row.color;
    topic.add(entry);
  }
  return topic;
}

}  // namespace jolo::topics
