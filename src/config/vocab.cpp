/*
 * Gathers the word tables of one taught language into a Vocabulary and answers lookups in them by
 * English word or by number. The tables come from the functions in topics, which shape their rows
 * with entryFor() and burned() and number them through Topic::add(). Lookups return pointers or
 * references into the stored vectors, so those hold only while the vectors stay unchanged.
 */
#include "config/vocab.h"

#include <algorithm>
#include <stdexcept>

#include "config/vocab_topics.h"

namespace jolo {

// Overwrites any index the entry brought along: the first word added gets 1, the next 2.
void Topic::add(VocabEntry entry) {
  entry.index = static_cast<int>(entries_.size()) + 1;
  entries_.push_back(std::move(entry));
}

// Scans in teaching order and gives the first match, or null. A later add() may move the entries
// and leave the pointer dangling.
const VocabEntry* Topic::at(std::string_view word) const {
  const auto found = std::ranges::find(entries_, word, &VocabEntry::word);
  return found == entries_.end() ? nullptr : &*found;
}

Vocabulary::Vocabulary(Language taught)
    : colorRecords(topics::colorRecords()),
      colors(topics::colors(taught)),
      numbers(topics::numbers(taught)),
      animals(topics::animals(taught)),
      fruits(topics::fruits(taught)),
      body(topics::body(taught)),
      vehicles(topics::vehicles(taught)),
      vehicleAdjectives(topics::vehicleAdjectives()),
      clothes(topics::clothes(taught)),
      food(topics::food(taught)),
      rooms(topics::rooms(taught)),
      furniture(topics::furniture(taught)),
      sea(topics::sea(taught)),
      seaComparisons(topics::seaComparisons()) {}

const ColorRecord* Vocabulary::findColor(std::string_view word) const {
  const auto found = std::ranges::find(colorRecords, word, &ColorRecord::word);
  return found == colorRecords.end() ? nullptr : &*found;
}

// "three" is the fourth entry, so its index 4 gives 3. "zero" gives 0, which differs from the
// empty result for an unknown word.
std::optional<int> Vocabulary::numberValue(std::string_view word) const {
  const VocabEntry* entry = numbers.at(word);
  if (!entry) return std::nullopt;
  return entry->index - 1;  // the list starts at zero
}

// The value is used directly as a position, since zero comes first. A value above 10 makes at()
// throw std::out_of_range, and so does a negative one, which the cast turns into a huge position.
const std::string& Vocabulary::numberName(int value) const {
  return numbers.list().at(static_cast<size_t>(value)).word;
}

// Copies the entries after "zero". They keep their index from the full list, so "one" still has 2
// and "ten" 11.
std::vector<VocabEntry> Vocabulary::feltNumbers() const {
  return {numbers.begin() + 1, numbers.end()};
}

namespace topics {

// English and Chinese both take the default branch.
const char* Word::in(Language taught) const {
  switch (taught) {
    case Language::Spanish: return spanish;
    case Language::French: return french;
    case Language::German: return german;
    default: return english;
  }
}

VocabEntry entryFor(const Word& word, Language taught, const Syllables& chinese) {
  return {.word = word.english,
          .spelling = word.in(taught),
          .chinese = taught == Language::Chinese ? chinese : Syllables{}};
}

// Scales the three channels by one factor so that they add up to 0.8 and keep their proportions.
// White adds up to 3, so each channel becomes about 0.267; pure red becomes {0.8, 0, 0}.
Color burned(Color color) {
  constexpr float BURNED_SUM = 0.8F;
  const float sum = color.red + color.green + color.blue;
  // This also keeps the division below from dividing by zero.
  if (sum == 0) return color;  // black burns no darker
  const float scale = BURNED_SUM / sum;
  return {color.red * scale, color.green * scale, color.blue * scale};
}

}  // namespace topics
}  // namespace jolo
