// How the German and the Spanish voice-overs differ from the French. They differ in much the same way.
#include "services/audio/voice/topic_steps.h"

namespace jolo::voice {
namespace {

using enum Line;
using enum Tone;

bool isSeveral(const Take& take) {
  return take.options.number > 1;
}
bool isChicken(const Take& take) {
  return take.word == "chicken";
}

// An initial vowel takes "an": "octopus" becomes "an_octopus" and "shark" becomes "a_shark".
// withArticle skips a bare take, so articleByDefault has to run before this.
void articleByFirstLetter(Take& take) {
  const bool vowelFirst = take.word.find_first_of("aeiou") == 0;
  withArticle(vowelFirst ? std::set{take.word} : std::set<std::string>{})(take);
}

// One fruit comes with its article unless asked otherwise; several are named by the woman, without one.
std::vector<Step> fruitSteps(Step toneWhenBare) {
  // A plural fruit skips fruitArticle but still counts as having an article by default, so
  // toneWhenBare runs only when the article was explicitly refused. It comes after drawTone to see
  // the drawn tone and not Tone::Random.
  return {articleByDefault,
          numberFolderBy(&VoiceOptions::plural),
          when(isPluralFruit, voicedBy(Gender::Female)),
          when(isSingleFruit, fruitArticle()),
          drawTone,
          when(isBare, std::move(toneWhenBare))};
}

// The Spanish alphabet has a male reader of its own.
void spanishAlphabetReader(Take& take) {
  if (take.gender() == Gender::Male) take.reader = "l";
}

// Must follow bodyArticle, which sets the flag. Only the folder goes; a prefix already on the word
// stays.
void noArticleFolderInPlural(Take& take) {
  if (take.options.isPlural) take.inArticleFolder = false;
}

// Later changes overwrite earlier ones, so the French table comes first. The at() calls throw if
// that table lacks the line.
Rules sharedRules(const Rules& english) {
  Rules rules = frenchRules();
  rules.borrow(english, {Reaction, MatchScore, House});
  rules.replace({
      {Clothes, {"clothes/vocab/{g}_{t}_{w}", PATH, {drawTone, clothesName}}},
      {Sea,
       {"sea/{g}/vocab/{a}{g}_{t}_{w}",
        PATH,
        {drawTone, drawGender, toggleIfAsked, swapTone(Question, Normal), articleByDefault, articleByFirstLetter}}},
      {Munch, {"sea/big_mouth/fish_munch{form}", PATH, {munchVariant}}},
  });
  rules.lines.at(LikeFruit).steps.push_back(voicedBy(Gender::Female));
  rules.lines.at(ClothesNumbers).steps.push_back(resolveGender);
  // Only the steps are replaced; the path and key remain the French ones.
  rules.lines.at(Vehicle).steps = {toggleByDefault, vehicleArticle(), drawTone};
  return rules;
}

}  // namespace

Rules germanRules() {
  Rules rules = sharedRules(englishRules());
  rules.folder = "audio/german/";
  // The narrator still flips for "chicken", because toggleByDefault runs first; voicedBy then
  // overrides the voice for this clip alone.
  rules.replace(
      {{Food, {"food/vocab/{g}_{t}_{w}", PATH, {drawTone, toggleByDefault, when(isChicken, voicedBy(Gender::Male))}}}});

  auto& lines = rules.lines;
  lines.at(Letter).steps = {foldLetter({{"ä", "a1"}, {"ö", "o1"}, {"ü", "u1"}, {"ß", "sz"}}), resolveGender};
  // In front of the inherited steps, this changes only a Normal tone the caller asked for, with a
  // number of 2 or more. An unset tone does not match.
  lines.at(Animal).steps.insert(lines.at(Animal).steps.begin(), when(isSeveral, swapTone(Normal, Excited)));
  lines.at(Fruit).steps = fruitSteps(swapTone(Question, Normal));
  lines.at(BodyPart).steps = {bodyPlural, drawToneByDefault, toggleIfAsked, bodyArticle(),
                              when(isBare, swapTone(Question, Normal))};
  lines.at(Clothes).steps.push_back(resolveGender);
  lines.at(VehicleSentence).path = "vehicles/sentences/{g}_{t}_{w}_{w2}";
  return rules;
}

Rules spanishRules() {
  const Rules english = englishRules();
  Rules rules = sharedRules(english);
  rules.folder = "audio/spanish/";
  rules.silence({LessonTitle});
  rules.borrow(english, {HousePut});
  // This replaces the English House rule from sharedRules. "television" in the female voice and
  // normal tone gives "house/f/f_n_a_tv", or "house/f/f_n_tv" with noArticle, and the key
  // "tv_f_n".
  rules.replace({
      {BodySight, {"body/sights/{g}_{t}_{w}", "body_sight_{g}_{t}_{w}", {drawTone}}},
      {Food, {"food/vocab/{g}_{t}_{w}", PATH, {foodArticle(), drawTone, toggleByDefault}}},
      {House,
       {"house/{g}/{g}_{t}_{form}{w}",
        "{w}_{g}_{t}",
        {houseNames(), formBy(&VoiceOptions::noArticle, "", "a_"), drawTone}}},
  });

  auto& lines = rules.lines;
  // The reader is chosen after resolveGender, since a pending Toggle would still read as the
  // narrator before the flip.
  lines.at(Letter).steps = {foldLetter({{"ñ", "nn"}}), resolveGender, spanishAlphabetReader};
  // The inner condition keeps a bare plural excited; only a bare single fruit drops to Normal.
  lines.at(Fruit).steps = fruitSteps(when(isSingleFruit, swapTone(Excited, Normal)));
  lines.at(BodyPart).steps = {bodyPlural, drawToneByDefault, toggleIfAsked, bodyArticle(), noArticleFolderInPlural};
  lines.at(Clothes).steps.push_back(toggleIfUnset);
  return rules;
}

}  // namespace jolo::voice
