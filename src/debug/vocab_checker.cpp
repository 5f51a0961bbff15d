/*
 * Starts each vocabulary word in the forms that its topic should have and stops it at once, so
 * that the sound service has to look for the clips. check pairs a topic with the Sounds method
 * that voices it and, where needed, with a rule for forms to leave out. checkList works out the
 * forms once per topic and then goes through its words.
 */
#include "debug/vocab_checker.h"

#include "engine/engine.h"
#include "services/services.h"

namespace jolo {
namespace {

bool skipFruit(Gender gender, Tone tone) {
  return tone == (gender == Gender::Female ? Tone::Excited : Tone::Question);
}

std::vector<VoiceOptions> formsToAsk(VocabChecker::SkipRule skip) {
  std::vector<VoiceOptions> forms;
  for (const Gender gender : {Gender::Male, Gender::Female}) {
    for (const Tone tone : {Tone::Normal, Tone::Question, Tone::Excited}) {
      forms.push_back({.gender = gender, .tone = tone, .article = true, .important = true});
      // The rule touches only forms without an article. With skipNone that makes 12 forms, with
      // skipQuestions or skipFruit 6 + 4 = 10.
      if (!skip(gender, tone)) forms.push_back({.gender = gender, .tone = tone, .article = false, .important = true});
    }
  }
  return forms;
}

}  // namespace

void VocabChecker::check() {
  const Vocabulary& vocab = app_.vocab;
  checkList(vocab.clothes, &Sounds::playClothesVocab, skipQuestions);
  checkList(vocab.colors, &Sounds::playColorVocab);
  checkList(vocab.sea, &Sounds::playSeaVocab);
  checkList(vocab.body, &Sounds::playBodyPart, skipQuestions);
  checkList(vocab.vehicles, &Sounds::playVehicleVocab);
  checkList(vocab.vehicleAdjectives, &Sounds::playVehicleVocab);
  checkList(vocab.animals, &Sounds::playAnimalVocab, skipQuestions);
  checkList(vocab.food, &Sounds::playFood);
  checkList(vocab.fruits, &Sounds::playFruit, skipFruit);
  checkList(vocab.furniture, &Sounds::playHouseVocab, skipQuestions);
  checkList(vocab.rooms, &Sounds::playHouseVocab, skipQuestions);
}

void VocabChecker::checkList(const Topic& list, Builder builder, SkipRule skip) {
  const auto forms = formsToAsk(skip);
  for (const VocabEntry& entry : list) {
    for (const VoiceOptions& form : forms) {
      // Stopping at once frees the channel; otherwise a long list would soon use up the free ones.
      if (const auto channel = (app_.sounds.*builder)(entry.word, form)) app_.engine.audio.stop(*channel);
    }
  }
}

}  // namespace jolo
