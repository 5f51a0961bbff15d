/*
 * Lets libsndfile read a sound file that is already in memory. The constructor hands it callbacks
 * that treat bytes_ as the file and offset_ as the place in it, with the decoder itself as their
 * user data. After a successful open, seek and read work on frames, and read widens mono to stereo
 * so that callers deal with a single layout.
 */
#include "engine/audio/decoder.h"

#include <algorithm>

namespace jolo {

Decoder::Decoder(std::string_view bytes) : bytes_(bytes) {
  static constexpr auto self = [](void* decoder) -> Decoder& { return *static_cast<Decoder*>(decoder); };
  static constexpr auto length = [](void* decoder) -> sf_count_t { return std::ssize(self(decoder).bytes_); };
  SF_VIRTUAL_IO io{.get_filelen = length,
                   .seek =
                       [](sf_count_t offset, int whence, void* decoder) {
                         const sf_count_t from = whence == SEEK_SET   ? 0
                                                 : whence == SEEK_CUR ? self(decoder).offset_
                                                                      : length(decoder);
                         // The clamp keeps offset_ within the bytes. The copy in the read callback
                         // depends on that: it throws for a start past the end, but returns 0
                         // exactly at the end.
                         return self(decoder).offset_ = std::clamp<sf_count_t>(from + offset, 0, length(decoder));
                       },
                   .read =
                       [](void* into, sf_count_t count, void* decoder) {
                         Decoder& from = self(decoder);
                         const auto copied = static_cast<sf_count_t>(from.bytes_.copy(
                             static_cast<char*>(into), static_cast<size_t>(count), static_cast<size_t>(from.offset_)));
                         from.offset_ += copied;
                         return copied;
                       },
                   .tell = [](void* decoder) { return self(decoder).offset_; }};
  // The library copies io, which may therefore be local, but it keeps `this`, so the decoder must
  // stay where it is.
  file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
}

Decoder::~Decoder() {
  if (file_) sf_close(file_);
}

void Decoder::seek(Millis position) {
  // At 44100 Hz, 1500 ms is frame 66150.
  const auto frame = static_cast<sf_count_t>(position * info_.samplerate / SECOND);
  sf_seek(file_, std::clamp<sf_count_t>(frame, 0, info_.frames), SEEK_SET);
}

size_t Decoder::read(std::span<float> samples) {
  // A mono file fills at most the first half of the buffer, which leaves room for the doubling.
  const auto frames = static_cast<size_t>(
      std::max<sf_count_t>(0, sf_readf_float(file_, samples.data(), std::ssize(samples) / CHANNELS)));
  if (info_.channels == 1) {
    // From the end, so that no sample is overwritten before it has been doubled.
    for (size_t frame = frames; frame-- > 0;) samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
  }
  return frames * CHANNELS;
}

}  // namespace jolo
