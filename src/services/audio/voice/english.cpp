// The English voice-over, from which the other languages set out.
#include "services/audio/voice/topic_steps.h"

namespace jolo::voice {
namespace {

// The excited word on its own was recorded by the man alone.
bool isBareCheer(const Take& take) {
  // Asks whether a number was given, not what it is: even 1 lets the excited clip keep its gender.
  return take.tone() == Tone::Excited && isBare(take) && !take.options.number;
}

// Of the fruit, she asks all the questions and he does all the cheering.
void castFruit(Take& take) {
  // Overrides a gender the caller asked for. A normal tone leaves the gender as it was.
  if (take.tone() == Tone::Question) take.options.gender = Gender::Female;
  if (take.tone() == Tone::Excited) take.options.gender = Gender::Male;
}

void nextTitleReader(Take& take) {
  // Sets the take's reader and leaves the gender in the options alone.
  take.reader = take.narrator.nextTitleReader();
}

void numberAsDigits(Take& take) {
  // "seven" becomes "7", as the files are numbered in digits. A word that the vocabulary knows no
  // value for is silenced rather than looked up under a name that cannot exist.
  const std::optional<int> value = take.vocabulary.numberValue(take.word);
  if (!value) return silent(take);
  take.word = std::to_string(*value);
}

void eitherNamedMunch(Take& take) {
  // Appends to the form that munchVariant left, so it has to run after it. A form "X" gives
  // "fish_munchX" or "fish_munchX1", half the time each; without a word the coin is not even
  // tossed.
  if (!take.word.empty() && take.random.coinToss()) take.form += '1';
}

}  // namespace

// Each line gets a path, a key and the steps that adjust the take, listed in the order they are
// meant to run. The placeholders are filled from the take: a reaction "correct" becomes
// "shared/reactions/f_n_correct" under the folder. The Chinese and French rules begin as copies of
// these, so a change to a line they do not replace, such as LikeFruit, changes all three
// languages.
Rules englishRules() {
  using enum Line;
  using enum Tone;
  // Colours, colour hits and numbers share this rule, so a change to it affects all of them. It
  // has no topic folder: the start of the name comes from {form}.
  const Rule anyWord{
      "{form}_{g}_{t}_{w}", "{w}_{g}_{t}", {importantByDefault, drawGender, resolveGender, drawTone, cataloguePrefix}};

  Rules rules{.folder = "audio/english/voice/"};
  rules.lines = {
      // The alphabet has one reader, but a letter still passes the turn.
      {Letter, {"alphabet/{w}", "{w}", {toggleByDefault}}},
      {LessonTitle, {"shared/titles/{g}_{w}", PATH, {importantByDefault, nextTitleReader}}},
      {Reaction, {"shared/reactions/f_n_{w}", PATH}},

      {Animal,
       {"animals/{g}_{t}_{w}",
        "{w}_{g}_{t}",
        {withArticle(), numberInFront, drawTone, resolveGender, when(isBareCheer, voicedBy(Gender::Male))}}},

      {Color, anyWord},
      {HitColor, anyWord},
      {ItThey, {"colors/{t}_{w}", "{w}_{t}", {itOrThey, drawTone}}},
      {PaintIt, {"colors/paint/p_{w}_d", PATH}},

      {Number, anyWord},
      {TumbleHitNumber, {"numbers/hit/f_n_hit{w}", PATH, {numberAsDigits}}},

      {Fruit,
       {"fruits/{g}/{form}/{a}{g}_{t}_{w}",
        "{w}_{g}_{t}",
        {numberFolderBy(&VoiceOptions::plural), fruitArticle(), castFruit, drawTone}}},
      {HitFruit, {"fruits/{g}/hit/{g}_n_hit_{w}", "{g}_fruit_hit_{w}"}},
      {LikeFruit, {"fruits/{g}/like/{g}_n_he_{form}_{w}", "{g}_fruit_he_{form}_{w}", {likeOrNot()}}},

      {BodyPart,
       {"body/{g}/{form}/{a}{g}_{t}_{w}",
        "body_{w}_{g}_{t}",
        {numberFolderBy(&VoiceOptions::isPlural), bodyArticle(), drawTone, swapTone(Question, Normal)}}},
      {BodySentence, {"body/{g}/sentences/{g}_n_{w}", "body_sentence_{g}_{w}"}},
      {CopSentence, {"body/cops/{w}", "body_cops_{w}"}},
      {BodySight, {"body/{g}/sights/{g}_{t}_{w}", "body_sight_{g}_{t}_{w}", {drawTone}}},
      {MatchScore, {"body/score/{w}-9", PATH}},

      {Clothes, {"clothes/vocab/f_{t}_{w}", PATH, {drawTone, clothesName}}},
      {ClothesNumbers, {"clothes/numbers/{g}_{t}_{w}", "{w}_{g}_{t}", {withArticle(), numberInFront}}},
      {ClothesWorn, {"clothes/is/{w}_{w2}_{w3}", PATH}},
      {ClothesNotWorn, {"clothes/isnt/{w}_not_{w2}_{w3}", PATH}},

      {Vehicle, {"vehicles/vocab/f_{t}_{w}", "{w}_f_{t}", {vehicleArticle(), drawTone}}},
      {VehicleSentence, {"vehicles/sentences/f_{t}_{w}_{w2}", "{w}_{w2}_f_{t}", {drawTone}}},

      {Food, {"food/{g}/{g}_{t}_{w}", "{w}_{g}_{t}", {foodArticle(), drawTone}}},
      {HitFood, {"food/{g}/hit/{g}_hit_{w}", PATH}},
      {WantFood, {"food/{g}/want/{g}_{form}_{w}", PATH, {wantOrNot()}}},
      {SheNoWantFood, {"food/m/want/she_no_{w}", PATH}},

      {House, {"house/{g}/{g}_{t}_{w}", "{w}_{g}_{t}", {houseNames(), drawTone}}},
      {HousePut, {"house/put/{w}_{w2}_{w3}", PATH, {houseNames()}}},

      {Sea, {"sea/{g}/vocab/{g}_{t}_{w}", "{w}_{g}_{t}", {drawTone, drawGender, toggleIfAsked}}},
      {SeaSentence, {"sea/{g}/sents/{g}_{w}_{w2}", PATH, {toggleIfAsked}}},
      {Munch, {"sea/big_mouth/fish_munch{form}", PATH, {munchVariant, eitherNamedMunch}}},
  };
  // Fruit, BodyPart and HousePut must stay in the table, because the other languages reach them
  // with at(), which throws when the line is absent.
  return rules;
}

}  // namespace jolo::voice
