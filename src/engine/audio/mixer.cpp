/*
 * Streams clips through OpenAL, either to a sound card or into a mix handed to the caller. A Voice
 * decodes its clip in chunks and circulates a fixed set of buffers between spareBuffers_ and the
 * source's queue; feed must be called often enough to keep that queue from running dry. The Mixer
 * owns the device and context, which have to exist before a Voice is made and until the last one
 * is gone. The macro precedes the includes because alext.h declares the extension functions only
 * when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/mixer.h"

#include <AL/alext.h>

#include <array>
#include <cmath>

#include "base/console.h"

namespace jolo {
namespace {

// Together about three quarters of a second, which outlasts any stall of the event loop.
constexpr size_t BUFFERS = 8;
constexpr size_t CHUNK_FRAMES = 4096;

ALint sourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

Voice::Voice() : spareBuffers_(BUFFERS) {
  alGenSources(1, &source_);
  alGenBuffers(BUFFERS, spareBuffers_.data());
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  // Brings the queued buffers back into spareBuffers_, so that the deletion below covers all of
  // them.
  stop();
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(spareBuffers_.size()), spareBuffers_.data());
}

void Voice::start(ClipPtr clip, Millis position, int loops) {
  stop();
  clip_ = std::move(clip);
  loops_ = loops;
  // The decoder only views the clip's bytes, so clip_ is set first here and released last in stop.
  decoder_.emplace(clip_->bytes);
  if (position > 0) decoder_->seek(position);
  feed();
}

void Voice::stop() {
  // Only a source that has played hands back its buffers.
  if (sourceValue(source_, AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source_);
  alSourceStop(source_);
  reclaimBuffers();
  decoder_.reset();
  clip_.reset();
}

void Voice::setHeld(bool held) {
  held_ = held;
  if (held) alSourcePause(source_);
  // After a release, feed finds the source not playing and sets it going again; while held it does
  // nothing.
  feed();
}

void Voice::feed() {
  if (!clip_ || held_) return;
  reclaimBuffers();
  while (!spareBuffers_.empty() && queueChunk()) {
  }
  // All buffers are spare even after the attempt to fill them, so the clip has been decoded and
  // played to its end.
  if (spareBuffers_.size() == BUFFERS) {
    stop();
  } else if (sourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING) {
    // Covers the first start, the end of a hold and a queue that ran dry.
    alSourcePlay(source_);
  }
}

bool Voice::queueChunk() {
  std::array<float, CHUNK_FRAMES * Decoder::CHANNELS> samples;
  size_t count = decoder_->read(samples);
  // Nothing read means the end of a pass. With loops_ = 2 the clip rewinds twice and plays three
  // times; a negative count is never used up.
  if (count == 0 && loops_ != 0) {
    if (loops_ > 0) --loops_;
    decoder_->seek(0);
    count = decoder_->read(samples);
  }
  if (count == 0) return false;

  const ALuint buffer = spareBuffers_.back();
  spareBuffers_.pop_back();
  // OpenAL copies the samples, so the local array may go.
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), static_cast<ALsizei>(count * sizeof(float)),
               decoder_->sampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

void Voice::reclaimBuffers() {
  for (ALint done = sourceValue(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
    alSourceUnqueueBuffers(source_, 1, &spareBuffers_.emplace_back());
  }
}

std::unique_ptr<Mixer> Mixer::open(AudioOutput output, int sampleRate) {
  if (!output.soundCard && !output.onMix) return nullptr;

  // No effects and few sources: OpenAL sets aside megabytes for those it might need.
  std::vector<ALCint> format{ALC_FREQUENCY,    sampleRate, ALC_MAX_AUXILIARY_SENDS, 0,
                             ALC_MONO_SOURCES, 0,          ALC_STEREO_SOURCES,      Audio::CHANNELS};
  // A loopback device has no format of its own to fall back on; stereo floats match what
  // renderUntil passes on.
  if (!output.soundCard)
    format.insert(format.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  format.push_back(0);

  ALCdevice* device = output.soundCard ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, format.data()) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    trace("no sound card: running silent");
    return nullptr;
  }
  return std::make_unique<Mixer>(device, context, std::move(output), sampleRate);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, AudioOutput output, int sampleRate)
    : device_(device), context_(context), output_(std::move(output)), sampleRate_(sampleRate) {
  alcMakeContextCurrent(context_);
}

Mixer::~Mixer() {
  // A context must not be current when it is destroyed, and the device closes only after its
  // context.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Mixer::renderUntil(Millis now) {
  // Counts from the clock's zero and not from the last call, so rounding errors never add up. At
  // 44100 Hz, 100 ms makes 4410 frames; if 4000 are rendered, 410 are due.
  const long frames = std::lround(now * sampleRate_ / SECOND) - renderedFrames_;
  // A sound card draws its sound by itself, and a second call at the same moment has nothing to
  // add.
  if (output_.soundCard || frames <= 0) return;
  std::vector<float> mix(static_cast<size_t>(frames) * Decoder::CHANNELS);
  alcRenderSamplesSOFT(device_, mix.data(), static_cast<ALCsizei>(frames));
  renderedFrames_ += frames;
  output_.onMix(mix);
}

}  // namespace jolo
