// Whose turn it is to speak. The turns carry on from scene to scene for the whole run.
#pragma once

#include <array>
#include <string_view>

#include "services/audio/voice/voice_options.h"

namespace jolo::voice {

class Narrator {
 public:
  Gender current() const { return current_; }
  Gender other() const { return current_ == Gender::Male ? Gender::Female : Gender::Male; }
  Gender toggle() { return current_ = other(); }

  // The English lesson titles have a third reader, and a round of their own.
  std::string_view nextTitleReader() { return TITLE_READERS[titlesRead_++ % TITLE_READERS.size()]; }

 private:
  static constexpr std::array<std::string_view, 3> TITLE_READERS{"m", "kep", "f"};

  Gender current_ = Gender::Male;
  size_t titlesRead_ = 0;
};

}  // namespace jolo::voice
