/*
 * Fills in the voice game's parameters for animals: how levels are built, shown and moved, and
 * what is heard at each moment. The general game calls back through these functions, and the
 * spoken ones all end in say(), which differs only by voice and tone. An item is either a single
 * animal or a group of the same kind, and that decides between singular and plural.
 */
#include "animals/voice/animals_voice_scene.h"

#include "animals/voice/animator.h"
#include "animals/voice/compositor.h"
#include "animals/voice/formations.h"
#include "animals/voice/level_generator.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/services.h"

namespace jolo::animals_voice {
namespace {

using Item = voice_game::VoiceGameItem;

constexpr int ITEMS_PER_ANIMAL = 2;
constexpr Gender ANSWER_VOICE = Gender::Male;

// A single animal is named with its article. A group takes the plural, with a number looked up by
// the animal's word; item.count only tells one from several here.
void say(Sounds& sounds, const Item& item, Gender gender, Tone tone) {
  const VocabEntry& animal = *item.entry;
  if (item.count == ALONE) {
    sounds.playAnimalVocab(animal.word, {.gender = gender, .tone = tone, .article = true, .important = true});
  } else {
    sounds.playAnimalVocab(animal.plural,
                           {.gender = gender, .tone = tone, .count = getPluralCount(animal.word), .important = true});
  }
}

// He brings on a level's first animal, and she the second.
Gender questionVoice(const Item& item) {
  // Positions count from 1, so 1 and 2 get his voice and anything from 3 on gets hers.
  return item.position <= ITEMS_PER_ANIMAL ? Gender::Male : Gender::Female;
}

// Only the single animals were recorded as questions.
Tone doubtingTone(const Item& item) {
  return item.count == ALONE ? Tone::Question : Tone::Normal;
}

}  // namespace

voice_game::VoiceGameParams animalParams(Services& app) {
  return {
      .audioFileName = "animals_voice_",
      .audioFileTag = [](const Item& item) { return item.entry->word + std::to_string(item.count); },
      .RECORD_TIME = 3000,
      .COUNTDOWN_DELAY = 60,
      .build = [&app] { return buildLevels(app.random, app.vocab.animals); },
      .compositor = std::make_unique<AnimalCompositor>(app),
      .animator = std::make_unique<AnimalAnimator>(app.tween, app.system),
      .playQuestion = [&app](const Item& item) { say(app.sounds, item, questionVoice(item), Tone::Normal); },
      .playCorrectAnswer = [&app](const Item& item) { say(app.sounds, item, ANSWER_VOICE, Tone::Excited); },
      .playWrongAnswer = [&app](const Item& item) { say(app.sounds, item, ANSWER_VOICE, doubtingTone(item)); },
      .playItemEnterSound = [&app](const Item&) { app.sfx.play("animal_enter"); },
      .playItemExitSound = [&app](const Item&) { app.sfx.play("voice_item_leave"); },
  };
}

}  // namespace jolo::animals_voice
