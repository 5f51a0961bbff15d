/*
 * Colours a word by the first source that knows it: the song's own function, then the sight words,
 * then the vocabulary. The helpers build such word lists from a topic.
 */
#include "games/karaoke/paint.h"

#include "base/lists.h"
#include "base/text.h"
#include "config/vocab.h"
#include "games/karaoke/word.h"

namespace jolo::karaoke {

Color WordPainter::colorOf(const std::string& lyric) const {
  // Only the lyric is brought to the lists' form, so a list entry with a capital letter would
  // never match.
  const std::string word = toLower(withoutMarks(lyric));
  if (const auto custom = customWordData ? customWordData(word) : std::nullopt) return *custom;
  if (contains(SIGHT_WORDS, word)) return wordPaintData.SIGHT;
  return contains(VOCAB_WORDS, word) ? wordPaintData.VOCAB : wordPaintData.NORMAL;
}

std::vector<std::string> wordsOf(const Topic& topic) {
  std::vector<std::string> words;
  for (const VocabEntry& entry : topic) words.push_back(entry.word);
  return words;
}

std::vector<std::string> wordsAndPluralsOf(const Topic& topic) {
  std::vector<std::string> words = wordsOf(topic);
  for (const VocabEntry& entry : topic) words.push_back(entry.plural);
  return words;
}

}  // namespace jolo::karaoke
