// The plan of audio channels. The first six have jobs; the rest are a pool for whoever asks.
#pragma once

#include <array>
#include <cstddef>

#include "engine/audio/audio.h"

namespace jolo {

inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr std::array CONSTANT_CHANNELS{2, 3};  // for sounds that play on through a scene change
inline constexpr int LONG_SFX_CHANNEL = 4;            // for an effect that its caller stops
inline constexpr std::array SPEAKING_CHANNELS{5, 6};
// Also where voices start to look for a free channel, and where a scene change starts to silence them.
inline constexpr int RESERVED_CHANNELS = 6;

class Channels {
 public:
  explicit Channels(Audio& audio) { audio.reserveChannels(RESERVED_CHANNELS); }

  // Every caller shares the turn.
  int getConstantChannel() { return CONSTANT_CHANNELS[constantTurn_++ % CONSTANT_CHANNELS.size()]; }
  int getSpeakingChannel() { return SPEAKING_CHANNELS[speakingTurn_++ % SPEAKING_CHANNELS.size()]; }

 private:
  size_t constantTurn_ = 0;
  size_t speakingTurn_ = 0;
};

}  // namespace jolo
