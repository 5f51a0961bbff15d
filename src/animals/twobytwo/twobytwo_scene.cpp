#include "animals/twobytwo/twobytwo_scene.h"

#include "config/product.h"
#include "services/audio/sounds.h"
#include "services/services.h"

namespace jolo::animals_twobytwo {
namespace {

using twobytwo::ComboCounts;

constexpr int PAIR = 2;
constexpr int CALM_PAIRS = 3;  // of one chain; the next is worth getting excited about

// A word without a record of its own has no plural to say; it is said as it stands.
void playAudio(Services& app, const std::string& word, int size, const ComboCounts& counts) {
  const VocabEntry* entry = app.vocab.animals.at(word);
  app.sounds.playAnimalVocab(size == 1 || !entry ? word : entry->plural,
                             groupVoice(app.product.language, size, counts));
}

}  // namespace

// Each language was recorded with its own voices for "a bear" and for "two bears".
VoiceOptions groupVoice(Language language, int size, const ComboCounts& counts) {
  const bool takeTurns = language == Language::Chinese || language == Language::French;
  if (size == 1) return {.gender = takeTurns ? Gender::Toggle : Gender::Male, .tone = Tone::Normal, .article = true};
  if (language == Language::German) return {.gender = Gender::Toggle, .tone = Tone::Excited, .number = size};

  const bool excited = size > PAIR || counts.of(PAIR) >= CALM_PAIRS;
  return {.gender = takeTurns ? Gender::Toggle : Gender::Female,
          .tone = excited ? Tone::Excited : Tone::Normal,
          .number = size};
}

twobytwo::TwoByTwoParams animalParams(Services& app) {
  return {
      .cwd = "_animals/twobytwo/",
      .music = "cheese",
      .vocab = app.vocab.animals.list(),
      .sadDelayed = true,
      .iconSprites = "art.animals.twobytwo.twobytwo",
      .sfx = {.LAST_TEN_SECONDS = "last_seconds",
              .TIME_UP = "times_up",
              .TILE_SLIDES_IN_NEW = "tile_slide_in1",
              .TILE_SLIDES_IN_OLD = "tile_slide_in",
              .TILE_SLIDE_OUT = "tile_slide_out",
              .IMMOVABLE_TILE = "immovable_tile",
              .TILES_BEGIN_SLIDE = "tiles_begin_slide",
              .BONUS_SECONDS_10 = "10seconds_bonus",
              .BONUS_SECONDS_20 = "20seconds_bonus",
              .BONUS_SECONDS_50 = "30seconds_bonus"},
      .playAudio = std::bind_front(playAudio, std::ref(app)),
  };
}

}  // namespace jolo::animals_twobytwo
