// A taught language's voice-over is a table: for each kind of line, the name of its clip and the steps
// that settle the blanks in that name. Nothing here plays a sound.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "config/language.h"
#include "services/audio/voice/voice_options.h"

namespace jolo::voice {

// clang-format off
enum class Line {
  Word, Letter, Character, LessonTitle, Reaction,
  Animal,
  Color, HitColor, ItThey, PaintIt,
  Number, TumbleHitNumber,
  Fruit, HitFruit, LikeFruit,
  BodyPart, BodySentence, CopSentence, BodySight, MatchScore,
  Clothes, ClothesNumbers, ClothesWorn, ClothesNotWorn,
  Vehicle, VehicleSentence,
  Food, HitFood, WantFood, SheNoWantFood,
  House, HousePut,
  Sea, SeaSentence, Munch,
};
// clang-format on

struct Take;
using Step = std::function<void(Take&)>;

// The blanks of a path or a key:
//   {g} {t}         the gender and the tone
//   {w} {w2} {w3}   the words of the request, as the steps left them
//   {a}             "a/" when the word was given an article
//   {form}          whatever else a step chose, such as "plural"
struct Rule {
  std::string_view path;  // under the language's folder, without the extension
  std::string_view key;   // what the subtitle calls a clip that is missing
  std::vector<Step> steps;
};

inline constexpr std::string_view PATH{};  // as a key: the path itself

struct Rules {
  std::string_view folder;
  std::map<Line, Rule> lines;  // a line without a rule is not spoken in this language
  Tone question = Tone::Question;
  bool subtitleShowsFile = false;
  int subtitleTime = 4000;  // ms

  // For a language that states only how it differs from another.
  void replace(std::map<Line, Rule> changed);
  void silence(std::initializer_list<Line> unspoken);
  void borrow(const Rules& lender, std::initializer_list<Line> borrowed);
};

Rules englishRules();
Rules chineseRules();
Rules frenchRules();
Rules germanRules();
Rules spanishRules();
Rules rulesFor(Language language);

}  // namespace jolo::voice
