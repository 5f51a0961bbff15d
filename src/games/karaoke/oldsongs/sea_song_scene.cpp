// Every verse of the sea song compares three creatures: the first is big, the second bigger, the third bigger still.
// A creature may look different from verse to verse, so the song keeps its place in the verses.
#include <fmt/core.h>

#include <array>

#include "base/lists.h"
#include "config/layout.h"
#include "config/vocab.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "games/karaoke/oldsongs/sea_flights.h"
#include "games/karaoke/word.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {
namespace {

constexpr Color DEEP_BLUE{0, 0.078125F, 0.375F};
constexpr int POINTS = 500;
constexpr float CREATURE_SPIN = 1.3F;
constexpr float CREATURE_ROTATION = 90;

constexpr int BURST_ROUNDS = 5;
constexpr Millis BURST_INTERVAL = 250;
constexpr Millis BURST_DELAY = 2500;
constexpr float BURST_SPIN = 1.1F;

// In the order of the vocabulary's comparisons.
enum class Quality { Size, Speed, Length };

// The creatures stand in rising order of the quality, and their place in the array also gives the
// number of their frame.
struct Verse {
  std::array<std::string_view, 2> comparison;
  std::array<std::string_view, 3> creatures;
};

constexpr Verse VERSES[] = {
    {{"big", "bigger"}, {"octopus", "seal", "whale"}},     {{"small", "smaller"}, {"jellyfish", "crab", "shrimp"}},
    {{"fast", "faster"}, {"penguin", "shark", "dolphin"}}, {{"slow", "slower"}, {"turtle", "jellyfish", "lobster"}},
    {{"short", "shorter"}, {"fish", "fish", "fish"}},      {{"long", "longer"}, {"dolphin", "shark", "whale"}},
};

// Whom each of a verse's lines is about.
constexpr std::array<size_t, 4> CREATURE_OF_LINE{0, 1, 1, 2};
// Four lines for each of the six verses make 24 lines. Both counters of the script run up to that
// number.
constexpr size_t LINES_PER_VERSE = CREATURE_OF_LINE.size();
constexpr size_t LINE_COUNT = std::size(VERSES) * LINES_PER_VERSE;

// Follows the song by two separate counters, one for creatures and one for comparisons. Each waits
// for the next word that it expects and passes over all others, so a word that never comes holds
// up its own counter but not the other.
class SeaScript {
 public:
  explicit SeaScript(Services& app) : app_(app) {}

  // Without this a second playing would start with both counters where the last one left them, and
  // at 24 nothing more would fly.
  void reset() { creatureLine_ = comparisonLine_ = 0; }

  void onWord(const std::string& word, Annotator& annotator) {
    // The limit keeps the index inside the table: at 24, the division by 4 would ask for a seventh
    // verse.
    if (creatureLine_ < LINE_COUNT) throwCreature(word, annotator);
    if (comparisonLine_ < LINE_COUNT) showComparison(word, annotator);
    // These two end a pair of verses, and the burst announces the next pair.
    if (word == "shrimp") burstLater(Quality::Speed, annotator);
    if (word == "lobster") burstLater(Quality::Length, annotator);
  }

  void burst(Quality quality, Annotator& annotator) const {
    std::vector<std::string> names;
    for (int round = 0; round < BURST_ROUNDS; ++round) {
      // The entry's words are repeated in order, so an entry of four words would give 20 throws.
      // The lookup goes by position, so the vocabulary must keep its comparisons in the order of
      // `Quality`.
      add(names, app_.vocab.seaComparisons.at(static_cast<size_t>(quality)).words);
    }
    annotator.throwInTurn(names, BURST_INTERVAL, {.impulseOffset = BURST_SPIN});
  }

 private:
  void throwCreature(const std::string& word, Annotator& annotator) {
    // With 6 lines done, 6 / 4 picks the "small" verse and 6 % 4 its third line, which is about
    // creature 1. The script then waits for "crab" and throws the frame "small_0002".
    const Verse& verse = VERSES[creatureLine_ / LINES_PER_VERSE];
    const size_t creature = CREATURE_OF_LINE[creatureLine_ % LINES_PER_VERSE];
    if (word != verse.creatures[creature]) return;
    ++creatureLine_;
    annotator.throwPicture(
        fmt::format("{}_{:04}", verse.comparison[0], creature + 1),
        {.impulseOffset = CREATURE_SPIN, .points = POINTS, .flip = true, .rotation = CREATURE_ROTATION});
  }

  void showComparison(const std::string& word, Annotator& annotator) {
    // The two words alternate, twice in each verse. With 5 done, 5 / 4 picks the "small" verse and
    // 5 % 2 its second word, "smaller".
    if (word != VERSES[comparisonLine_ / LINES_PER_VERSE].comparison[comparisonLine_ % 2]) return;
    ++comparisonLine_;
    AnimateSpec flight = comparisonFlight(word, app_.system.size());
    flight.points = POINTS;
    annotator.animate(flight);
  }

  void burstLater(Quality quality, Annotator& annotator) const {
    // The callback holds the script and the annotator without owning them, so both must still be
    // there when the delay of 2500 ms is over.
    app_.trigger.create(annotator, BURST_DELAY, [this, quality, &annotator] { burst(quality, annotator); });
  }

  Services& app_;
  size_t creatureLine_ = 0;
  size_t comparisonLine_ = 0;
};

}  // namespace

KaraokeParams seaSong(Services& app) {
  KaraokeParams params = scoredSong(app, "sea_song", DEEP_BLUE);
  params.sheetName = "art.sea.song.song_sprites";
  params.painter = {BLUE_PAINT, wordsOf(app.vocab.sea)};
  // Sight words are looked up before vocabulary, so a comparison that is in both lists takes the
  // sight colour.
  for (const ComparisonEntry& entry : app.vocab.seaComparisons) add(params.painter.SIGHT_WORDS, entry.words);

  // The three callbacks share this one script and keep it alive. Copies of the settings share its
  // place in the song too.
  const auto script = std::make_shared<SeaScript>(app);
  params.reset = [script] { script->reset(); };
  // No earlier verse can announce the first pair, so the start of the music does.
  params.onMusicStart = [script](Annotator& annotator) { script->burst(Quality::Size, annotator); };
  params.onWord = [script](const Word& word, Annotator& annotator) {
    script->onWord(withoutMarks(word.getWord()), annotator);
  };
  return params;
}

}  // namespace jolo::karaoke::oldsongs
