// One request on its way through the steps of a rule.
#pragma once

#include <string>
#include <string_view>

#include "base/random.h"
#include "config/vocab.h"
#include "services/audio/voice/narrator.h"
#include "services/audio/voice/rules.h"

namespace jolo::voice {

struct Take {
  const Rules& rules;
  const Vocabulary& vocabulary;
  Narrator& narrator;
  Random& random;

  VoiceOptions options;
  std::string word, word2, word3;
  std::string_view path, key;

  std::string form;
  std::string_view reader;  // stands in for the gender where a file is named after someone else
  bool inArticleFolder = false;
  bool silent = false;
  bool tellsChannel = true;

  // Whatever the steps leave unsettled is said by the current narrator, in the normal tone.
  Gender gender() const {
    const bool settled = options.gender == Gender::Male || options.gender == Gender::Female;
    return settled ? *options.gender : narrator.current();
  }

  Tone tone() const {
    if (options.tone == Tone::Question) return rules.question;
    return options.tone == Tone::Excited ? Tone::Excited : Tone::Normal;
  }

  bool hasArticle() const { return options.article.value_or(false); }
};

}  // namespace jolo::voice
