// Makes the channels audible, on a sound card or into a callback. It follows their state and decides nothing.
// Private to the engine.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/decoder.h"

namespace jolo {

// Streams one clip at a time, decoding a little ahead of the ear, so that a long one costs no stall and no memory.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void start(ClipPtr clip, Millis position, int loops);
  void stop();
  void setHeld(bool held);
  void setGain(float gain) { alSourcef(source_, AL_GAIN, gain); }
  void setPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }
  void feed();

 private:
  bool queueChunk();
  void reclaimBuffers();

  ALuint source_ = 0;
  std::vector<ALuint> spareBuffers_;
  ClipPtr clip_;
  std::optional<Decoder> decoder_;
  int loops_ = 0;
  bool held_ = false;
};

class Mixer {
 public:
  // Null when nobody listens or there is no sound card.
  static std::unique_ptr<Mixer> open(AudioOutput output, int sampleRate);

  Mixer(ALCdevice* device, ALCcontext* context, AudioOutput output, int sampleRate);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Brings the mix up to `now`. Call it before any change, so that the change is heard at its own time.
  void renderUntil(Millis now);

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  AudioOutput output_;
  int sampleRate_;
  long renderedFrames_ = 0;
};

}  // namespace jolo
