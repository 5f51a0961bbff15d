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
  // The turn of a constant channel, by which to tell later whether the channel has gone to another sound since.
  struct ConstantTurn {
    int channel;
    size_t number;
  };

  explicit Channels(Audio& audio) : audio_(audio) { audio.reserveChannels(RESERVED_CHANNELS); }

  // Every caller shares the turn. The channel comes free: what still plays there stops, because a start on a busy
  // channel is refused and a press must never go unheard. Only sounds of the constant channels are cut off.
  int getConstantChannel() { return takeConstantTurn().channel; }
  ConstantTurn takeConstantTurn();
  // Stops what that turn started, unless its channel has been handed out again since.
  void stop(const ConstantTurn& turn);

  int getSpeakingChannel() { return SPEAKING_CHANNELS[speakingTurn_++ % SPEAKING_CHANNELS.size()]; }

 private:
  Audio& audio_;
  size_t constantTurn_ = 0;
  size_t speakingTurn_ = 0;
};

inline Channels::ConstantTurn Channels::takeConstantTurn() {
  const ConstantTurn turn{CONSTANT_CHANNELS[constantTurn_ % CONSTANT_CHANNELS.size()], constantTurn_++};
  audio_.stop(turn.channel);
  return turn;
}

inline void Channels::stop(const ConstantTurn& turn) {
  const size_t laterTurns = constantTurn_ - 1 - turn.number;
  if (laterTurns < CONSTANT_CHANNELS.size()) audio_.stop(turn.channel);
}

}  // namespace jolo
