// The food song throws up food to catch, and two things that nobody should eat.
#include "base/lists.h"
#include "base/random.h"
#include "config/vocab.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "games/karaoke/word.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {
namespace {

using Names = std::vector<std::string>;

constexpr Color MAROON{0.24F, 0, 0};
// WARM_PAINT with its NORMAL and SIGHT colours exchanged.
constexpr WordPaintData FOOD_PAINT{.NORMAL = WARM_PAINT.SIGHT, .VOCAB = WARM_PAINT.VOCAB, .SIGHT = WARM_PAINT.NORMAL};
constexpr int INEDIBLE_POINTS = -500;
constexpr size_t DOUGHNUTS = 10;
constexpr size_t EXTRA_CANDY = 5;
constexpr size_t OPENING_DISHES = 3;
constexpr int OPENING_ROUNDS = 20;

// The plain words come first, then the same words with a question mark: "pencil" and "ball" also
// give "pencil?" and "ball?", as the lyrics write them.
Names alsoAsQuestions(const Names& words) {
  Names both = words;
  for (const std::string& word : words) both.push_back(word + "?");
  return both;
}

// A few dishes, chosen afresh for every start, round after round.
Names openingShower(const Topic& food, Random& random) {
  // Dishes are struck out at random until three remain; a shorter list is kept whole. random(n)
  // gives 1 to n, so the 1 taken off makes it an index, 0 to 4 for five dishes.
  Names dishes = wordsOf(food);
  while (dishes.size() > OPENING_DISHES) dishes.erase(dishes.begin() + random(static_cast<int>(dishes.size())) - 1);
  Names shower;
  // Twenty rounds of three dishes make 60 throws, with the same order in each round.
  for (int round = 0; round < OPENING_ROUNDS; ++round) add(shower, dishes);
  return shower;
}

// The tests are separate and not alternatives, so one word can set off several launches: if
// "candy" is among the edible words, it is thrown once at once and five more follow in turn.
void onWord(const Names& edible, const Names& inedible, const std::string& word, Annotator& annotator) {
  if (contains(edible, word)) annotator.throwPicture(word);
  if (contains(inedible, word)) annotator.throwPicture(word, {.points = INEDIBLE_POINTS});
  if (word == "doughnuts") annotator.throwInTurn(Names(DOUGHNUTS, "doughnut"), SHOWER_INTERVAL);
  if (word == "candy") annotator.throwInTurn(Names(EXTRA_CANDY, "candy"), SHOWER_INTERVAL);
  // Throws every edible thing in the same moment. The random force gives some a lift of 60 and
  // others 70, so they do not all rise alike.
  if (word == "for") {
    for (const std::string& dish : edible) annotator.throwPicture(dish, {.randomForce = true});
  }
}

}  // namespace

KaraokeParams foodSong(Services& app) {
  Names edible = wordsOf(app.vocab.food);
  // Added by hand so that "butter" is painted and thrown like the words of the food topic.
  edible.emplace_back("butter");
  const Names inedible{"pencil", "ball"};

  KaraokeParams params = scoredSong(app, "M10A", MAROON);
  params.message = app.translation.get("FOOD_SONG_TITLE");
  params.sheetName = "art.songs.food.song_sprites";
  // The painter's lists include the question forms, whereas onWord() gets the bare lists, because
  // its words have lost their marks by then.
  params.painter = {FOOD_PAINT, alsoAsQuestions(edible), alsoAsQuestions(inedible)};
  params.onMusicStart = [&app](Annotator& annotator) {
    annotator.throwInTurn(openingShower(app.vocab.food, app.random), SHOWER_INTERVAL, {.randomForce = true});
  };
  // Both lists are copied into the callback, since the local ones end with this function and the
  // words come much later.
  params.onWord = [edible, inedible](const Word& word, Annotator& annotator) {
    onWord(edible, inedible, withoutMarks(word.getWord(), ".,?"), annotator);
  };
  return params;
}

}  // namespace jolo::karaoke::oldsongs
