/*
 * Loads clips and directs calls to the numbered channels. Loading reads the file whole and opens
 * it once with a Decoder, to prove it playable and to learn its duration. Playing picks a channel
 * and hands the clip over; from then on the Channel keeps the state, and later calls find it by
 * number. The engine's clock drives it all: update first renders the mix up to now, then lets the
 * channels refill their voices. Without a mixer the channels still keep time, in silence.
 */
#include "engine/audio/audio.h"

#include "base/text.h"
#include "engine/audio/channel.h"

namespace jolo {
namespace {

std::string shippedTwin(const std::string& resource) {
  // For example "sounds/m4a/cat.m4a" becomes "sounds/mp3/cat.mp3"; a name with another ending
  // comes back unchanged.
  for (const std::string format : {"m4a", "caf"}) {
    if (endswith(resource, "." + format)) {
      return replaceAll(resource.substr(0, resource.size() - format.size()), "/" + format + "/", "/mp3/") + "mp3";
    }
  }
  return resource;
}

}  // namespace

Audio::Audio(Timers& timers, Files& files, Journal& journal, AudioOutput output, int sampleRate)
    : timers_(timers), files_(files), journal_(journal), mixer_(Mixer::open(std::move(output), sampleRate)) {
  for (auto& channel : channels_) channel = std::make_unique<Channel>(timers, mixer_.get());
}

// Defined here, where Channel and Mixer are complete types. The channels are declared after the
// mixer and so are destroyed first, while the OpenAL context that their voices need still exists.
Audio::~Audio() = default;

ClipPtr Audio::loadSound(const std::string& resource) {
  return load(resource, files_.resource(shippedTwin(resource)));
}

ClipPtr Audio::loadRecording(const std::string& document) {
  return load(document, files_.document(document));
}

ClipPtr Audio::load(const std::string& name, const std::filesystem::path& path) {
  // A missing file becomes empty bytes, which the decoder rejects just as it does damaged ones.
  auto clip = std::make_shared<Clip>(Clip{.name = name, .bytes = readFile(path).value_or("")});
  const Decoder decoder(clip->bytes);
  if (!decoder.isValid()) {
    journal_.missing(name);
    return nullptr;
  }
  clip->duration = decoder.duration();
  return clip;
}

Audio::Channel* Audio::find(int channel) const {
  return channel >= 1 && channel <= CHANNELS ? channels_[static_cast<size_t>(channel - 1)].get() : nullptr;
}

std::optional<int> Audio::findFreeChannel(std::optional<int> from) const {
  // With 4 channels reserved the search starts at 5; with `from` = 2 it starts at 2, and with 33
  // it finds nothing.
  for (int channel = std::max(1, from.value_or(reserved_ + 1)); channel <= CHANNELS; ++channel) {
    if (!find(channel)->isBusy()) return channel;
  }
  return std::nullopt;
}

std::optional<int> Audio::play(const Owner& owner, ClipPtr clip, PlayOptions options) {
  const std::optional<int> number = options.channel ? options.channel : findFreeChannel();
  Channel* channel = number ? find(*number) : nullptr;
  // Comes before the journal entry, so that only clips that really start are written down.
  if (!clip || !channel || channel->isBusy()) return std::nullopt;

  journal_.write({.type = JournalEntry::Type::Sound, .name = clip->name, .channel = *number});
  channel->play(owner, std::move(clip), std::move(options));
  return number;
}

void Audio::stop(int channel) {
  if (Channel* found = find(channel)) found->finish(false);
}

void Audio::pause(int channel) {
  if (Channel* found = find(channel)) found->setPaused(true);
}

void Audio::resume(int channel) {
  if (Channel* found = find(channel)) found->setPaused(false);
}

void Audio::seek(int channel, Millis position) {
  if (Channel* found = find(channel)) found->seek(position);
}

bool Audio::isPlaying(int channel) const {
  const Channel* found = find(channel);
  return found && found->isBusy() && !found->isPaused();
}

bool Audio::isPaused(int channel) const {
  const Channel* found = find(channel);
  return found && found->isPaused();
}

Millis Audio::position(int channel) const {
  const Channel* found = find(channel);
  return found ? found->position() : 0;
}

float Audio::volume(int channel) const {
  const Channel* found = find(channel);
  return found ? found->volume() : 0;
}

void Audio::setVolume(int channel, float volume) {
  if (Channel* found = find(channel)) found->setVolume(volume);
}

void Audio::setPitch(int channel, float pitch) {
  if (Channel* found = find(channel)) found->setPitch(pitch);
}

void Audio::fade(int channel, Millis time, float volume) {
  if (Channel* found = find(channel)) found->fade(time, volume);
}

void Audio::fadeOut(int channel, Millis time) {
  if (Channel* found = find(channel)) found->fadeOut(time);
}

void Audio::update() {
  if (!mixer_) return;
  mixer_->renderUntil(timers_.now());
  for (const auto& channel : channels_) channel->update();
}

void Audio::setSuspended(bool suspended) {
  if (!mixer_) return;
  // Renders the time up to now before the voices are held, so that its sound still reaches the
  // mix.
  mixer_->renderUntil(timers_.now());
  for (const auto& channel : channels_) channel->setSuspended(suspended);
}

}  // namespace jolo
