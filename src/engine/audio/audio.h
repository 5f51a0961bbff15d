// Numbered channels that play clips. Their state and timing follow the engine's clock, with or without a sound card.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/device/files.h"
#include "engine/time/timers.h"

namespace jolo {

class Mixer;

// A sound file in memory. Dropping the last pointer disposes it; a channel that plays it holds one.
struct Clip {
  std::string name;  // as the app asked for it
  std::string bytes;
  Millis duration = 0;
};
using ClipPtr = std::shared_ptr<const Clip>;

struct PlayOptions {
  static constexpr int LOOP_FOREVER = -1;

  std::optional<int> channel;  // by default the first free one that is not reserved
  int loops = 0;               // repeats after the first pass
  // Runs as an event of its own when the playback is over; `completed` says whether the clip reached its end.
  std::function<void(bool completed)> onComplete;
};

struct AudioOutput {
  bool soundCard = false;
  // Without a sound card: takes the mix, as interleaved stereo, in step with the engine's clock.
  std::function<void(std::span<const float>)> onMix;
};

// Channels count from 1. An operation on a channel that does not exist does nothing.
class Audio : public Owner {
 public:
  static constexpr int CHANNELS = 32;

  Audio(Timers& timers, Files& files, Journal& journal, AudioOutput output, int sampleRate);
  ~Audio();

  // Null when the file is missing or damaged. Only MP3 ships: a file in an "m4a" or "caf" folder is its "mp3" twin.
  ClipPtr loadSound(const std::string& resource);
  ClipPtr loadRecording(const std::string& document);

  // Keeps channels 1 to `count` out of the automatic choice.
  void reserveChannels(int count) { reserved_ = count; }
  // The first idle channel from `from` on, reserved or not; by default the first that is not reserved.
  std::optional<int> findFreeChannel(std::optional<int> from = {}) const;

  // The channel on which the clip started; none for a null clip or a busy channel. The owner is the callback's.
  std::optional<int> play(const Owner& owner, ClipPtr clip, PlayOptions options = {});
  void stop(int channel);
  void pause(int channel);
  void resume(int channel);
  void seek(int channel, Millis position);

  bool isPlaying(int channel) const;
  bool isPaused(int channel) const;
  // How far the channel is into its clip, repeats included.
  Millis position(int channel) const;

  // Volume and pitch stay with the channel from one clip to the next.
  float volume(int channel) const;
  // Ends a running fade; a fade-out goes on from the new volume.
  void setVolume(int channel, float volume);
  void setPitch(int channel, float pitch);

  // A new fade replaces the running one.
  void fade(int channel, Millis time, float volume);
  // Fades to silence and then ends the playback, paused or not.
  void fadeOut(int channel, Millis time);

  // The engine's side.
  void update();
  void setSuspended(bool suspended);

 private:
  class Channel;

  ClipPtr load(const std::string& name, const std::filesystem::path& path);
  Channel* find(int channel) const;

  Timers& timers_;
  Files& files_;
  Journal& journal_;
  std::unique_ptr<Mixer> mixer_;
  std::array<std::unique_ptr<Channel>, CHANNELS> channels_;
  int reserved_ = 0;
};

}  // namespace jolo
