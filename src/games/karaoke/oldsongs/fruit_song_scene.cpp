// The fruit song throws up every fruit that it names, and ends in a shower of bananas.
#include "config/vocab.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "games/karaoke/word.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {
namespace {

constexpr Color PLUM{0.25F, 0, 0.25F};
constexpr Millis AUDIO_OFFSET = 1150;
constexpr int THROWS_FOR_A_PLURAL = 3;
constexpr size_t BANANAS = 20;

// The singular is tested before the plural, so a fruit whose two forms are the same is thrown
// once, not three times. A word that names no fruit gives 0 throws.
void onWord(const Topic& fruits, const std::string& word, Annotator& annotator) {
  for (const VocabEntry& fruit : fruits) {
    const int throws = word == fruit.word ? 1 : word == fruit.plural ? THROWS_FOR_A_PLURAL : 0;
    for (int count = 0; count < throws; ++count) annotator.throwPicture(fruit.word);
    // This test stands apart from the count above, so the word "fruit" throws one picture of each
    // entry in the topic.
    if (word == "fruit") annotator.throwPicture(fruit.word, {.randomForce = true});
  }
  // Only the form with its exclamation mark starts the shower: 20 bananas at 120 ms apart take
  // about 2.3 seconds.
  if (word == "bananas!") annotator.throwInTurn(std::vector<std::string>(BANANAS, "banana"), SHOWER_INTERVAL);
}

}  // namespace

KaraokeParams fruitSong(Services& app) {
  const Topic& fruits = app.vocab.fruits;
  KaraokeParams params = scoredSong(app, "M07A", PLUM);
  params.audioOffset = AUDIO_OFFSET;
  params.sheetName = "art.fruits.song.big_fruit_sprites";
  params.painter = {WARM_PAINT, wordsAndPluralsOf(fruits), {"i", "me", "you", "we", "they"}};
  // The callback keeps a reference to the topic, so the vocabulary must outlive these settings.
  params.onWord = [&fruits](const Word& word, Annotator& annotator) {
    onWord(fruits, withoutMarks(word.getWord()), annotator);
  };
  return params;
}

}  // namespace jolo::karaoke::oldsongs
