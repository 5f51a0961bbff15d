/*
 * Pays for a word and sets off its sparkles when it is touched, but counts it towards the run only
 * when it shrinks. The reward therefore depends on the words finished before it. A new sentence
 * starts the run afresh.
 */
#include "games/karaoke/score_keeper.h"

#include "games/karaoke/lyric_events.h"
#include "games/karaoke/sparkle.h"
#include "games/karaoke/word.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

constexpr int POINTS_PER_STEP = 50;
constexpr int FEWEST_SPARKS = 3;
constexpr int WORDS_PER_EXTRA_SPARK = 2;

}  // namespace

ScoreKeeper::ScoreKeeper(Services& app) : app_(app) {
  app.controller.addEventListener<WordTouched>(*this, [this](const auto& event) { onWordTouched(event.wordObject); });
  app.controller.addEventListener<WordShrunk>(*this, [this](const auto& event) { onWordFinished(event.wordObject); });
  app.controller.addEventListener<SentenceCreated>(*this, [this] { streak_ = 0; });
}

void ScoreKeeper::onWordTouched(const Word& word) {
  sparkle(app_.particles, *word.parent(), word.position(),
          {.maxParticles = FEWEST_SPARKS + streak_ / WORDS_PER_EXTRA_SPARK, .sourcePositionVariancex = word.getWidth()})
      .toBack();
  // The first word earns 50, the second in a row 100 and the third 150.
  app_.controller.dispatchEvent(IncrementScore{POINTS_PER_STEP * (streak_ + 1)});
}

void ScoreKeeper::onWordFinished(const Word& word) {
  // A word that shrinks without having been scored breaks the run.
  streak_ = word.hasBeenScored() ? streak_ + 1 : 0;
}

}  // namespace jolo::karaoke
