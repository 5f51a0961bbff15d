/*
 * Settles a take by rewriting its options, words and form in place. The functions that return a
 * Step capture copies of their arguments, so a rule can keep the step after the call. Order
 * matters: swapTone placed before drawTone would meet Tone::Random and not the drawn tone.
 */
#include "services/audio/voice/steps.h"

#include <array>

namespace jolo::voice {

Step when(Condition condition, Step step) {
  return [=](Take& take) {
    if (condition(take)) step(take);
  };
}

bool isBare(const Take& take) {
  return !take.hasArticle();
}

// Toggle is settled first, because gender() would read it as the narrator before the flip. With
// Male current, Toggle flips to Female, Other gives Female without a flip, and an unset gender
// gives Male.
void resolveGender(Take& take) {
  toggleIfAsked(take);
  take.options.gender = take.options.gender == Gender::Other ? take.narrator.other() : take.gender();
}

void toggleIfAsked(Take& take) {
  if (take.options.gender == Gender::Toggle) alwaysToggle(take);
}

void toggleIfUnset(Take& take) {
  if (!take.options.gender) alwaysToggle(take);
}

// At most one of the two flips: the first leaves Male or Female, which the second ignores.
void toggleByDefault(Take& take) {
  toggleIfUnset(take);
  toggleIfAsked(take);
}

void alwaysToggle(Take& take) {
  take.options.gender = take.narrator.toggle();
}

void drawGender(Take& take) {
  if (take.options.gender == Gender::Random)
    take.options.gender = take.random.coinToss() ? Gender::Male : Gender::Female;
}

Step voicedBy(Gender gender) {
  return [=](Take& take) { take.options.gender = gender; };
}

void drawTone(Take& take) {
  constexpr std::array TONES{Tone::Normal, Tone::Question, Tone::Excited};
  if (take.options.tone == Tone::Random) take.options.tone = take.random.pick(TONES);
}

void drawToneByDefault(Take& take) {
  take.options.tone = take.options.tone.value_or(Tone::Random);
  drawTone(take);
}

// An unset tone matches nothing, not even Normal, although tone() later reads it as normal.
Step swapTone(Tone from, Tone to) {
  return [=](Take& take) {
    if (take.options.tone == from) take.options.tone = to;
  };
}

// The list is matched against the word before the prefix goes on, so renaming and plurals belong
// earlier. Running it twice would add two prefixes.
Step withArticle(std::set<std::string> takingAn) {
  return [=](Take& take) {
    if (isBare(take)) return;
    take.word.insert(0, takingAn.contains(take.word) ? "an_" : "a_");
    take.inArticleFolder = true;
  };
}

void articleByDefault(Take& take) {
  take.options.article = take.options.article.value_or(true);
}

void numberInFront(Take& take) {
  if (take.options.number) take.word.insert(0, std::to_string(*take.options.number));
}

void countInFront(Take& take) {
  if (take.options.count) take.word.insert(0, std::to_string(*take.options.count));
}

// Whole words are matched, once each; a replacement is not looked up again.
Step renamed(std::map<std::string, std::string> fileNames) {
  return [=](Take& take) {
    for (std::string* word : {&take.word, &take.word2, &take.word3}) {
      if (const auto found = fileNames.find(*word); found != fileNames.end()) *word = found->second;
    }
  };
}

Step formBy(bool VoiceOptions::*flag, std::string ifSet, std::string otherwise) {
  return [=](Take& take) { take.form = take.options.*flag ? ifSet : otherwise; };
}

Step numberFolderBy(bool VoiceOptions::*flag) {
  return formBy(flag, "plural", "singular");
}

void silent(Take& take) {
  take.silent = true;
}

void importantByDefault(Take& take) {
  take.options.important = !take.options.unimportant;
}

}  // namespace jolo::voice
