// Reads a sound file from memory as interleaved stereo. Private to the engine.
#pragma once

#include <sndfile.h>

#include <span>
#include <string_view>

#include "engine/time/millis.h"

namespace jolo {

class Decoder {
 public:
  static constexpr int CHANNELS = 2;

  // The bytes must outlive the decoder.
  explicit Decoder(std::string_view bytes);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  bool isValid() const { return file_ && info_.frames > 0 && info_.samplerate > 0 && info_.channels <= CHANNELS; }
  int sampleRate() const { return info_.samplerate; }
  Millis duration() const { return static_cast<Millis>(info_.frames) * SECOND / info_.samplerate; }

  void seek(Millis position);
  // Returns the number of samples read: fewer than fit only at the end.
  size_t read(std::span<float> samples);

 private:
  std::string_view bytes_;
  sf_count_t offset_ = 0;
  SF_INFO info_{};
  SNDFILE* file_ = nullptr;
};

}  // namespace jolo
