/*
 * Puts a cue through the gate, loads its clip and plays it on the given channel or a free one,
 * with the subtitle standing in for a clip that did not load.
 */
#include "services/audio/voice_player.h"

#include "services/audio/channels.h"

namespace jolo {

constexpr Millis GATE_TIME = 100;

VoicePlayer::VoicePlayer(Audio& audio, Timers& timers, ShowSubtitle showSubtitle)
    : audio_(audio), timers_(timers), showSubtitle_(std::move(showSubtitle)), cache_(audio) {}

std::optional<int> VoicePlayer::playVoiceClip(const voice::Cue& cue, std::optional<int> channel, float volume) {
  if (!passGate(cue.important)) return std::nullopt;

  // Loading comes before the channel search, so a missing clip shows its subtitle even when no
  // channel is free.
  const ClipPtr clip = cache_.load(cue.file, {cue.file});
  if (!clip) showSubtitle_(cue.subtitle, cue.subtitleTime);

  if (!channel) channel = audio_.findFreeChannel(RESERVED_CHANNELS);
  if (!channel) return std::nullopt;
  audio_.setVolume(*channel, volume);
  audio_.setPitch(*channel, 1);  // an effect may have left its own
  if (clip && !muted_) audio_.play(*this, clip, {.channel = channel});
  return channel;
}

bool VoicePlayer::passGate(bool important) {
  // A dropped request sets no timer, so a burst does not keep the gate shut; an important one
  // passes and closes it again.
  if (!gateOpen_ && !important) return false;
  gateOpen_ = false;
  timers_.after(*this, GATE_TIME, [this] { allow(); });
  return true;
}

}  // namespace jolo
