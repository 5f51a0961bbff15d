// What the app asks of the engine at launch.
#pragma once

#include "engine/engine.h"

namespace jolo {

inline EngineSettings engineSettings() {
  return {.content = {.size = {480, 320}, .imageSuffix = "@2x", .imageSuffixScale = 1.6F},
          .framesPerSecond = 30,
          .audioSampleRate = 44100};
}

}  // namespace jolo
