/*
 * Offers two sources of mono samples at SAMPLE_RATE behind one interface: open, then read again
 * and again, then close. The capture device collects sound by itself between reads, and read
 * drains what is waiting. The loop decodes its file once, up front, and works out from the time
 * passed in how many samples are due.
 */
#include "engine/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/decoder.h"
#include "engine/device/files.h"

namespace jolo {
namespace {

class SystemMicrophone final : public Microphone {
 public:
  ~SystemMicrophone() override { close(); }

  bool open(Millis /*now*/) override {
    // Room for two seconds: reads further apart than that lose sound.
    constexpr int BUFFERED_FRAMES = 2 * SAMPLE_RATE;
    device_ = alcCaptureOpenDevice(nullptr, SAMPLE_RATE, AL_FORMAT_MONO_FLOAT32, BUFFERED_FRAMES);
    if (device_) alcCaptureStart(device_);
    return device_ != nullptr;
  }

  bool read(Millis /*now*/, std::vector<float>& samples) override {
    const ALCint waiting = value(ALC_CAPTURE_SAMPLES);
    const size_t before = samples.size();
    samples.resize(before + static_cast<size_t>(waiting));
    // With nothing waiting, samples[before] would lie past the end of the vector.
    if (waiting > 0) alcCaptureSamples(device_, &samples[before], waiting);
    return value(ALC_CONNECTED) != 0;
  }

  void close() override {
    // Clearing the pointer lets the destructor call this again after an explicit close.
    if (device_) alcCaptureCloseDevice(std::exchange(device_, nullptr));
  }

 private:
  ALCint value(ALCenum name) const {
    // A query that writes nothing thus counts as no samples waiting, or as a lost device.
    ALCint result = 0;
    alcGetIntegerv(device_, name, 1, &result);
    return result;
  }

  ALCdevice* device_ = nullptr;
};

// The file plays round and round from launch, whether or not anyone listens.
class LoopMicrophone final : public Microphone {
 public:
  explicit LoopMicrophone(Decoder& decoder) : sourceRate_(static_cast<size_t>(decoder.sampleRate())) {
    std::vector<float> chunk(static_cast<size_t>(SAMPLE_RATE) * Decoder::CHANNELS);
    while (const size_t count = decoder.read(chunk)) {
      // The decoder has doubled a mono file, so the average gives its samples back unchanged.
      for (size_t i = 0; i < count; i += Decoder::CHANNELS) sound_.push_back((chunk[i] + chunk[i + 1]) / 2);
    }
  }

  bool open(Millis now) override {
    // Starts from the present, so what the file played unheard is not delivered late.
    next_ = sampleAt(now);
    return !sound_.empty();
  }

  bool read(Millis now, std::vector<float>& samples) override {
    // next_ counts samples at 44100 Hz from the clock's zero. In a file at 22050 Hz, 3 maps to 3 *
    // 22050 / 44100 = 1, so each file sample comes twice. The remainder wraps round at the file's
    // end, and needs a sound that is not empty.
    for (; next_ < sampleAt(now); ++next_) samples.push_back(sound_[next_ * sourceRate_ / SAMPLE_RATE % sound_.size()]);
    return true;
  }

  void close() override {}

 private:
  static size_t sampleAt(Millis time) { return static_cast<size_t>(time * SAMPLE_RATE / SECOND); }

  size_t sourceRate_;
  std::vector<float> sound_;
  size_t next_ = 0;
};

}  // namespace

std::unique_ptr<Microphone> makeSystemMicrophone() {
  return std::make_unique<SystemMicrophone>();
}

std::unique_ptr<Microphone> makeLoopMicrophone(const std::filesystem::path& file) {
  const std::string bytes = readFile(file).value_or("");
  Decoder decoder(bytes);
  if (!decoder.isValid()) return nullptr;
  // The constructor decodes the whole file, so the bytes and the decoder can go when this returns.
  return std::make_unique<LoopMicrophone>(decoder);
}

}  // namespace jolo
