// Turns a request into the clip that answers it, by the rules of one language.
#pragma once

#include <optional>
#include <string>

#include "base/random.h"
#include "config/vocab.h"
#include "services/audio/voice/cue.h"
#include "services/audio/voice/narrator.h"
#include "services/audio/voice/rules.h"

namespace jolo::voice {

struct Request {
  Line line;
  std::string word;
  VoiceOptions options;
  std::string word2;
  std::string word3;
};

class Script {
 public:
  // The format is both a folder and an extension: "mp3".
  Script(Language language, std::string format, const Vocabulary& vocabulary, Random& random);

  // Asking may flip the narrator, whether or not the clip is then played.
  std::optional<Cue> cueFor(Request request);

  Narrator& narrator() { return narrator_; }

  // The folder above the format's, such as "audio/english/voice/".
  void setRootFolder(std::string folder) { folder_ = std::move(folder); }
  std::string rootFolder() const { return folder_ + format_ + "/"; }
  std::string extension() const { return "." + format_; }

 private:
  Cue name(const Take& take) const;

  const Rules rules_;
  const std::string format_;
  std::string folder_;
  const Vocabulary& vocabulary_;
  Random& random_;
  Narrator narrator_;
};

}  // namespace jolo::voice
