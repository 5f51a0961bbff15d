// The reward for a good tap. It rings softly, so as not to drown the song.
#pragma once

#include "services/graphics/particles.h"

namespace jolo::karaoke {

inline Emitter& sparkle(Particles& particles, Group& group, Vector position, EmitOptions options = {}) {
  constexpr float VOLUME = 0.05F;
  options.soundVolume = VOLUME;
  return particles.emit("gold_bling", group, position, options);
}

}  // namespace jolo::karaoke
