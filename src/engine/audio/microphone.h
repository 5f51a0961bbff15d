// Where recordings get their sound: a capture device, or a stand-in for one.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/time/millis.h"

namespace jolo {

class Microphone {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  virtual ~Microphone() = default;

  virtual bool open(Millis now) = 0;
  // Appends the mono samples heard since the last call. False when the microphone has failed.
  virtual bool read(Millis now, std::vector<float>& samples) = 0;
  virtual void close() = 0;
};

// The system's default capture device.
std::unique_ptr<Microphone> makeSystemMicrophone();

// Hears a sound file over and over. Null when the file cannot be read.
std::unique_ptr<Microphone> makeLoopMicrophone(const std::filesystem::path& file);

}  // namespace jolo
