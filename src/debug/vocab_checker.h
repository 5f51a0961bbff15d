// Asks the voice-over for every clip that the vocabulary can need. Each one that is missing shows as a subtitle.
#pragma once

#include "services/audio/sounds.h"

namespace jolo {

struct Services;

class VocabChecker {
 public:
  using Builder = Sounds::Channel (Sounds::*)(std::string, const VoiceOptions&);
  // Says which forms without an article were never recorded.
  using SkipRule = bool (*)(Gender, Tone);

  static bool skipNone(Gender, Tone) { return false; }
  static bool skipQuestions(Gender, Tone tone) { return tone == Tone::Question; }

  explicit VocabChecker(Services& app) : app_(app) {}

  void check();
  void checkList(const Topic& list, Builder builder, SkipRule skip = skipNone);

 private:
  Services& app_;
};

}  // namespace jolo
