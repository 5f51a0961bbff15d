// How the Chinese voice-over differs from the English: no question tone, counted animals, single characters.
#include "services/audio/voice/topic_steps.h"

namespace jolo::voice {
namespace {

// Shared by the Character line and by colours shown as characters, so both look in the same
// folder.
constexpr std::string_view CHARACTER_PATH = "character/{g}/{g}_{w}";

bool isJustOne(const Take& take) {
  // An unset number compares unequal to 1, so only an explicit 1 counts.
  return take.options.number == 1;
}

// Counted animals have a folder of their own, and are always a cheer.
void countAnimals(Take& take) {
  // An explicit number wins over a count. With neither, the take keeps the vocabulary path and the
  // tone it came with.
  const std::optional<int> amount = take.options.number ? take.options.number : take.options.count;
  if (!amount) return;
  numberInFront(take);
  countInFront(take);
  take.options.tone = Tone::Excited;
  // The amount in {form} reaches the key only; the counting path has no place for it.
  take.form = std::to_string(*amount);
  take.path = "animals/count/{t}/{g}_{t}_{w}";
  take.key = "count_{w}_{g}_{t}_{form}";
}

void colorAsCharacter(Take& take) {
  // Without the character option nothing changes and the ordinary colour recording is used. With
  // it, an unknown colour is silenced, and a known one must have at least one audio filename,
  // since the first becomes the word.
  if (!take.options.character) return;
  const ColorRecord* color = take.vocabulary.findColor(take.word);
  if (!color) return silent(take);
  resolveGender(take);
  take.word = color->audioFilenames.front();
  take.path = CHARACTER_PATH;
  take.tellsChannel = false;
}

void cheerForMany(Take& take) {
  // Overwrites any tone the caller asked for. An unset number is not greater than 1, so it gives
  // the normal tone.
  take.options.tone = take.options.number > 1 ? Tone::Excited : Tone::Normal;
}

}  // namespace

Rules chineseRules() {
  using enum Line;
  // Starts as a full copy of the English rules. Lines not silenced or replaced below, such as
  // LikeFruit, keep the English path, looked up under the Chinese folder.
  Rules rules = englishRules();
  rules.folder = "audio/chinese/";
  rules.question = Tone::Normal;
  rules.subtitleShowsFile = true;
  rules.subtitleTime = 3000;
  rules.silence({LessonTitle, Reaction, Munch});
  rules.replace({
      {Word, {"{form}_{g}_{t}_{w}", "{w}_{g}_{t}", {importantByDefault, resolveGender, drawTone, animalFolder}}},
      {Letter, {"alphabet/{g}_{w}", "{w}_{g}", {foldLetter(), toggleByDefault}}},
      {Character, {CHARACTER_PATH, PATH, {resolveGender}}},

      {Animal,
       {"animals/vocab/{g}_{t}_{w}",
        "vocab_{w}_{g}_{t}",
        {toggleIfUnset, when(isJustOne, voicedBy(Gender::Male)), resolveGender, countAnimals, drawToneByDefault}}},

      {Color, {"colors/vocab/{g}_{t}_{w}", PATH, {colorAsCharacter, toggleByDefault, drawToneByDefault}}},
      {HitColor, {"colors/hit/{g}_hit_{w}", "{g}_color_hit_{w}", {toggleIfAsked}}},
      {ItThey, {"colors/vocab/{g}_{t}_{w}", "{w}_{g}_{t}", {toggleByDefault, cheerForMany}}},
      {PaintIt, {"colors/paint/{g}_paint_{w}", PATH, {drawGender}}},

      {Number, {"numbers/vocab/{g}_{t}_{w}", "{w}_{g}_{t}", {toggleIfUnset, resolveGender, drawToneByDefault}}},
      {TumbleHitNumber, {"numbers/hit/{g}_hit_{w}", PATH, {alwaysToggle}}},

      {Vehicle, {"vehicles/vocab/{g}_{t}_{w}", "{w}_{g}_{t}", {toggleByDefault, withArticle(), drawTone}}},
      {VehicleSentence, {"vehicles/sentences/{g}_{t}_{w}_{w2}", "{w}_{w2}_{g}_{t}", {toggleByDefault, drawTone}}},
  });
  // Only the steps change here; path and key stay English. Leaving out castFruit means the tone no
  // longer decides who reads the fruit.
  rules.lines.at(Fruit).steps = {numberFolderBy(&VoiceOptions::plural), fruitArticle(), drawTone};
  rules.lines.at(BodyPart).steps = {numberFolderBy(&VoiceOptions::plural), bodyArticle(), drawTone};
  return rules;
}

}  // namespace jolo::voice
