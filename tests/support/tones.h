// Pure tones that stand in for a child's words: easy to make, and easy to tell apart in a recording or a mix.
#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/microphone.h"

namespace jolo {

inline constexpr double TONE_LOUDNESS = 0.25;

inline double tonePhase(double hertz, size_t sample) {
  return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / Microphone::SAMPLE_RATE;
}

inline float toneSample(double hertz, size_t sample) {
  return static_cast<float>(TONE_LOUDNESS * std::sin(tonePhase(hertz, sample)));
}

// How much of a tone there is in mono samples: 1 for all of it at its full loudness.
inline double toneShare(std::span<const float> samples, double hertz) {
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, tonePhase(hertz, i)) * double{samples[i]};
  return samples.empty() ? 0 : 2 * std::abs(sum) / static_cast<double>(samples.size()) / TONE_LOUDNESS;
}

// The test's side of a ToneMicrophone.
struct Hum {
  double hertz = 440;
  bool broken = false;
  bool overheard = false;  // the microphone is open
};

class ToneMicrophone final : public Microphone {
 public:
  explicit ToneMicrophone(Hum& hum) : hum_(hum) {}

  bool open(Millis now) override {
    next_ = sampleAt(now);
    return hum_.overheard = !hum_.broken;
  }

  bool read(Millis now, std::vector<float>& samples) override {
    while (next_ < sampleAt(now)) samples.push_back(toneSample(hum_.hertz, next_++));
    return !hum_.broken;
  }

  void close() override { hum_.overheard = false; }

 private:
  static size_t sampleAt(Millis time) { return static_cast<size_t>(time * SAMPLE_RATE / SECOND); }

  Hum& hum_;
  size_t next_ = 0;
};

// The samples of a sound file, as mono.
inline std::vector<float> samplesOf(const std::filesystem::path& file, Millis length) {
  std::vector<float> samples;
  if (const auto player = makeLoopMicrophone(file); player && player->open(0)) player->read(length, samples);
  return samples;
}

}  // namespace jolo
