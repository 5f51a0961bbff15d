// Plays the clips of any language's voice-over. Its gate keeps a burst of touches from becoming a babble.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/owner.h"
#include "services/audio/clip_cache.h"
#include "services/audio/voice/cue.h"

namespace jolo {

using ShowSubtitle = std::function<void(const std::string& text, Millis time)>;

class VoicePlayer : public Owner {
 public:
  VoicePlayer(Audio& audio, Timers& timers, ShowSubtitle showSubtitle);

  // The channel, even when the clip is missing; nothing when the gate dropped the request or no channel is free.
  std::optional<int> playVoiceClip(const voice::Cue& cue, std::optional<int> channel, float volume);

  void allow() { gateOpen_ = true; }
  void mute() { muted_ = true; }
  void unload() { cache_.unload(); }

 private:
  bool passGate(bool important);

  Audio& audio_;
  Timers& timers_;
  const ShowSubtitle showSubtitle_;
  ClipCache cache_;  // by file: different recordings share keys, like orange the fruit and orange the colour
  bool gateOpen_ = true;
  bool muted_ = false;
};

}  // namespace jolo
