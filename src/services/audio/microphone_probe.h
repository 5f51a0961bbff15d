// The only sure way to learn whether the child can record is to try.
#pragma once

#include "engine/audio/recorder.h"

namespace jolo {

inline bool deviceHasMicrophone(Recorder& recorder) {
  const Scope trial;
  if (!recorder.start(trial, "test_for_mic")) return false;
  recorder.stop();
  return true;
}

}  // namespace jolo
