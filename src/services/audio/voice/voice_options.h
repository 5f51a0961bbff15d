// How a caller wants something said.
#pragma once

#include <optional>

namespace jolo {

// Only the first two have recordings; the others ask for one of them.
enum class Gender {
  Male,
  Female,
  Random,
  Toggle,    // flip the narrator, then use the new one
  Previous,  // the current narrator
  Other,     // the narrator who is not current
};

enum class Tone { Normal, Question, Excited, Random };

// What an absent gender, tone or article means is for each language's rules to say.
struct VoiceOptions {
  std::optional<Gender> gender;
  std::optional<Tone> tone;
  std::optional<bool> article;  // "a bear"
  std::optional<int> number;    // "three bears"
  std::optional<int> count;     // like `number`, but the English voice leaves it out
  bool important = false;       // never dropped for following another clip too closely
  bool unimportant = false;     // for the requests that are important unless told otherwise
  std::optional<float> volume;
  std::optional<int> channel;

  // Each of these matters to one or two topics only.
  bool noArticle = false;
  bool plural = false;
  bool isPlural = false;
  bool like = false;
  bool want = false;
  bool character = false;
};

}  // namespace jolo
