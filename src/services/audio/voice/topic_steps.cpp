/*
 * Turns the words of a request into the names its clips are filed under. The functions that return
 * a Step run while a language's table is built and set up a general step such as withArticle or
 * formBy; the void ones act on the take when the rule runs. Their results land in word or form,
 * which fill {w} and {form}.
 */
#include "services/audio/voice/topic_steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace jolo::voice {

void animalFolder(Take& take) {
  if (take.vocabulary.animals.at(take.word)) take.form = "animals/";
}

// The oldest recordings still carry their number in the studio's catalogue.
void cataloguePrefix(Take& take) {
  constexpr int FIRST_COLOR = 81;
  constexpr int LAST_COLOR = 91;
  constexpr std::array COLORS_AS_RECORDED{"orange", "red",  "yellow", "green", "purple", "blue",
                                          "brown",  "pink", "white",  "gray",  "black"};
  animalFolder(take);
  if (const auto color = std::ranges::find(COLORS_AS_RECORDED, take.word); color != COLORS_AS_RECORDED.end()) {
    // "orange", at index 0, gives "081_03a" and "black", at index 10, "091_03a", so the order of
    // the array must not change.
    take.form = fmt::format("{:03}_03a", FIRST_COLOR + (color - COLORS_AS_RECORDED.begin()));
  }
  // Numbers follow the last colour: 1 gives "092_03b". Zero and words that are no number leave the
  // form alone.
  if (const int value = take.vocabulary.numberValue(take.word).value_or(0); value > 0) {
    take.form = fmt::format("{:03}_03b", LAST_COLOR + value);
  }
}

Step foldLetter(std::map<std::string, std::string> beyondAcuteVowels) {
  // insert() keeps existing keys, so a language's own entry for an acute vowel wins.
  beyondAcuteVowels.insert({{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}});
  return renamed(std::move(beyondAcuteVowels));
}

void itOrThey(Take& take) {
  // An unset number is not equal to 1, so it takes the "they_" form.
  take.word = take.options.number == 1 ? take.word + "_it" : "they_" + take.word;
}

Step fruitArticle() {
  return withArticle({"apple", "orange"});
}
Step likeOrNot() {
  return formBy(&VoiceOptions::like, "likes", "doesnt");
}
bool isPluralFruit(const Take& take) {
  return take.options.plural;
}
bool isSingleFruit(const Take& take) {
  return !take.options.plural;
}

Step bodyArticle() {
  return withArticle({"ear", "eye", "arm"});
}

// The form is set for singular words too. "ear" becomes "ears", "foot" becomes "feet", and a word
// already ending in "s" is unchanged.
void bodyPlural(Take& take) {
  numberFolderBy (&VoiceOptions::isPlural)(take);
  if (!take.options.isPlural) return;
  if (take.word == "foot") take.word = "feet";
  if (take.word != "feet" && !take.word.ends_with('s')) take.word += 's';
}

void clothesName(Take& take) {
  constexpr std::array WORN_IN_PAIRS{"socks", "shoes", "glasses", "pants", "shorts"};
  if (take.word == "t-shirt") take.word = "tshirt";
  if (isBare(take)) return;
  if (std::ranges::count(WORN_IN_PAIRS, take.word) == 0) {
    take.word.insert(0, "a_");
  } else if (take.tone() == Tone::Normal) {
    // "socks" becomes "pairsocks" in the normal tone only. An undrawn Tone::Random also reads as
    // normal here, hence the need to draw first.
    take.word.insert(0, "pair");
  }
}

Step vehicleArticle() {
  return withArticle({"airplane"});
}

// Other foods keep their plain name even when an article is asked for.
Step foodArticle() {
  const auto isCountable = [](const Take& take) {
    return take.word == "doughnut" || take.word == "hotdog" || take.word == "egg";
  };
  return when(isCountable, withArticle({"egg"}));
}

Step wantOrNot() {
  return formBy(&VoiceOptions::want, "want", "dont_want");
}

Step houseNames() {
  return renamed(
      {{"television", "tv"}, {"dining room", "diningroom"}, {"living room", "livingroom"}, {"next_to", "next"}});
}

void munchVariant(Take& take) {
  constexpr int PLAIN_MUNCHES = 6;
  // A given word names its own clip, as in "_shark", and uses up no random draw.
  take.form = take.word.empty() ? std::to_string(take.random(PLAIN_MUNCHES)) : "_" + take.word;
}

}  // namespace jolo::voice
