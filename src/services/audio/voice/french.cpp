// How the French voice-over differs from the English: nearly everything is recorded by both narrators.
#include <regex>

#include "services/audio/voice/topic_steps.h"

namespace jolo::voice {
namespace {

bool isSpace(const Take& take) {
  // Matches exactly one space. The Letter rule tests this first, so a space is silenced before any
  // folding or choice of narrator.
  return take.word == " ";
}
bool isAdjective(const Take& take) {
  // Needs an entry for the word. It runs as the first step of the Vehicle rule, so the word is
  // still the one asked for, without an article.
  return take.vocabulary.vehicleAdjectives.at(take.word);
}

// A cop's sentence is asked for by its English code, such as "2/14_arm". The second cop is the man.
void readCopCode(Take& take) {
  std::smatch code;
  // For "2/14_arm" the groups are "2" and "arm", which gives the man and the form "arm", hence
  // "body/cops/m_n_arm". The number after the slash must be there but does not affect the clip.
  // The matches point into take.word, so the word must not change until both have been read.
  if (!std::regex_search(take.word, code, std::regex("([0-9])/[0-9]+_([A-Za-z]+)"))) return silent(take);
  take.options.gender = code[1] == "2" ? Gender::Male : Gender::Female;
  take.form = code[2];
}

}  // namespace

Rules frenchRules() {
  using enum Line;
  using enum Tone;
  // Accented forms share the plain letter's recording: "à" and "â" both ask for "a".
  const Step frenchLetter = foldLetter({{"à", "a"}, {"â", "a"}, {"è", "e"}, {"ê", "e"}});
  // Used for both Color and HitColor, so a hit only names the colour.
  const Rule color{"colors/{g}/{g}_{t}_{w}", PATH, {resolveGender, drawToneByDefault}};

  // The English rules are copied first, so lines left out below, such as LikeFruit, keep their
  // English path and steps under the French folder. For the silenced lines a caller gets no
  // channel, though playCongratulations still returns its text.
  Rules rules = englishRules();
  rules.folder = "audio/french/";
  rules.silence({Reaction, BodySight, MatchScore, Munch});
  rules.replace({
      {Word, {"{form}_{g}_{t}_{w}", "{w}_{g}_{t}", {importantByDefault, resolveGender, drawTone, cataloguePrefix}}},
      {Letter, {"alphabet/{g}_{w}", "{w}_{g}", {when(isSpace, silent), frenchLetter, resolveGender}}},
      {LessonTitle, {"titles/{g}_title_{w}", PATH, {importantByDefault, alwaysToggle}}},

      {Animal,
       {"animals/{g}/{g}_{t}_{w}",
        "{w}_{g}_{t}",
        {withArticle(), numberInFront, countInFront, resolveGender, drawToneByDefault}}},

      {Color, color},
      {HitColor, color},
      {ItThey, {"colors/{g}/{g}_n_{w}", "{w}_{g}_n", {itOrThey, toggleByDefault}}},
      {PaintIt, {"colors/f/f_paint_{w}", PATH}},

      {Number, {"numbers/{g}/{g}_{t}_{w}", "{w}_{g}_{t}", {toggleIfUnset, resolveGender, drawToneByDefault}}},
      {TumbleHitNumber, {"numbers/{g}/{g}_hit_{w}", PATH, {alwaysToggle}}},

      {BodyPart,
       {"body/{form}/{a}{g}_{t}_{w}",
        PATH,
        {bodyPlural, swapTone(Question, Normal), drawToneByDefault, toggleIfAsked, bodyArticle()}}},
      {CopSentence, {"body/cops/{g}_n_{form}", PATH, {readCopCode}}},

      {Vehicle,
       {"vehicles/vocab/{g}_{t}_{w}",
        PATH,
        {when(isAdjective, voicedBy(Gender::Male)), toggleByDefault, vehicleArticle(), drawTone}}},
      {VehicleSentence, {"vehicles/sentences/{g}/{g}_{t}_{w}_{w2}", "{w}_{w2}_{g}_{t}", {drawTone, toggleByDefault}}},

      {Food,
       {"food/{form}/{g}_{t}_{w}",
        PATH,
        {formBy(&VoiceOptions::noArticle, "spelling", "vocab"), drawTone, toggleByDefault}}},
      {HitFood, {"food/sentences/hit/{g}_hit_{w}", PATH, {toggleByDefault}}},
      {WantFood, {"food/sentences/want/{g}_{form}_{w}", PATH, {wantOrNot()}}},
      {SheNoWantFood, {"food/sentences/want/she_no_{w}", PATH}},

      {House, {"house/spelling/{g}_{t}_{w}", "{w}_{g}_{t}", {houseNames(), drawTone, swapTone(Question, Normal)}}},
  });
  // Keeps the English path and key but drops castFruit, so questions and cheers are not tied to
  // one narrator.
  rules.lines.at(Fruit).steps = {numberFolderBy(&VoiceOptions::plural), fruitArticle(), drawTone};
  // Added after houseNames, on this copy only. The inherited path has no {g}, so the toggle passes
  // the turn without changing which file is played.
  rules.lines.at(HousePut).steps.push_back(alwaysToggle);
  return rules;
}

}  // namespace jolo::voice
