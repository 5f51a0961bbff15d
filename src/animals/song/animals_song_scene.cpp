/*
 * Fills in the parameters of a karaoke scene, starting from those of a scored song. The guests are
 * placed once for the current screen and then looked up by each sung word, while the one marker
 * brings on the meadow and the grass.
 */
#include "animals/song/animals_song_scene.h"

#include "animals/song/guests.h"
#include "base/lists.h"
#include "components/hud/score_component.h"
#include "config/vocab.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/word.h"
#include "services/services.h"

namespace jolo::animals_song {
namespace {

constexpr Color PLUM{0.2352F, 0, 0.2353F};
constexpr Millis END_DELAY = 3000;
constexpr int LONGEST_SCORE = 5;  // digits, as many as a song's taps can earn

}  // namespace

karaoke::KaraokeParams animalsSong(Services& app) {
  using namespace karaoke;
  const Vector screen = app.system.size();
  const auto guests = guestsOf(screen, ScoreComponent::areaOf(app, {}, LONGEST_SCORE));

  KaraokeParams params = scoredSong(app, "song_animals", PLUM);
  params.sheetName = "art.songs.animals.animals";
  params.endDelay = END_DELAY;
  params.painter = {WARM_PAINT, wordsAndPluralsOf(app.vocab.fruits), keys(guests)};
  params.markers = {{"addBackGround", 0}};
  // The callbacks run after this function has returned, so they hold copies and not references.
  // at() throws if guestsOf has no "grass".
  params.onMarker = [screen, grass = guests.at("grass")](const std::string&, Annotator& annotator, Backdrop&) {
    annotator.animate(backgroundOf(screen));
    annotator.animate(grass);
  };
  params.onWord = [guests](const Word& word, Annotator& annotator) {
    const auto guest = guests.find(withoutMarks(word.getWord()));
    if (guest != guests.end()) annotator.animate(guest->second);
  };
  return params;
}

}  // namespace jolo::animals_song
