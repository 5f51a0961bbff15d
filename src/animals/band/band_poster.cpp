/*
 * Builds the settings for the animals' band poster: where the ten players stand, the music, the
 * sprites and three speech callbacks. The callbacks share one Voices object, so the turn to speak
 * carries over from question to question. Asking passes the turn on, which leaves the repeat and
 * the praise to the other voice.
 */
#include "animals/band/band_poster.h"

#include <memory>

#include "services/audio/sounds.h"
#include "services/services.h"

namespace jolo::band {
namespace {

// One voice asks; the other repeats, confirms, and asks the next question.
class Voices {
 public:
  explicit Voices(Sounds& sounds) : sounds_(sounds) {}

  void ask(const VocabEntry& animal) {
    say(animal, Tone::Question);
    // The switch comes after the question is spoken. The woman asks, the man repeats, confirms and
    // asks the next one, and then she answers him.
    current_ = current_ == Gender::Female ? Gender::Male : Gender::Female;
  }

  void say(const VocabEntry& animal, Tone tone) {
    sounds_.playAnimalVocab(animal.word, {.gender = current_, .tone = tone, .article = true, .important = true});
  }

 private:
  Sounds& sounds_;
  Gender current_ = Gender::Female;
};

std::map<std::string, Rect> players() {
  return {
      {"bear", Rect::around({109.1, 263.4}, {212, 342})},    {"pig", Rect::around({326.35, 253.9}, {216, 266})},
      {"monkey", Rect::around({517.7, 260.55}, {122, 218})}, {"rabbit", Rect::around({655.55, 149}, {138, 176})},
      {"cat", Rect::around({661.45, 314.35}, {96, 146})},    {"lion", Rect::around({848.8, 221.55}, {224, 306})},
      {"dog", Rect::around({551.95, 523.75}, {154, 230})},   {"mouse", Rect::around({793.9, 538.1}, {306, 218})},
      {"tiger", Rect::around({345.5, 552.65}, {234, 290})},  {"bird", Rect::around({95.65, 568.95}, {192, 248})},
  };
}

}  // namespace

PosterParams bandParams(Services& app) {
  // A std::function can be copied, and copies must still see the same current_, hence the shared
  // pointer. The callbacks keep Voices alive, but app.sounds is only referenced and must outlive
  // them.
  const auto voices = std::make_shared<Voices>(app.sounds);
  return {
      .cwd = "_animals/band/",
      .music = "cuntryone",
      .vocab = app.vocab.animals,
      .itemSheet = "art.animals.poster.choir_sprites",
      .itemPositions = players(),
      .playQuestionAudio = [voices](const VocabEntry& animal) { voices->ask(animal); },
      .playRepeatAudio = [voices](const VocabEntry& animal) { voices->say(animal, Tone::Normal); },
      .playSuccessAudio = [voices](const VocabEntry& animal) { voices->say(animal, Tone::Excited); },
  };
}

}  // namespace jolo::band
