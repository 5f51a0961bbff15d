// One background track at a time, with fades between tracks, a saved volume and a saved mute.
// Its timers are the engine's own: pausing a game does not hold them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "services/audio/clip_cache.h"

namespace jolo {

class Database;
struct Layout;
struct Switches;

struct MusicOptions {
  std::optional<float> volume;  // by default the saved one
  Millis time = 2 * SECOND;     // of the old track's fade-out, and again of the new one's fade-in
  int loops = PlayOptions::LOOP_FOREVER;
  bool immediately = false;  // cuts the old track off
  // Plays even when muted, and keeps its own volume across a pause. A mute while it is current silences it
  // without ending it, for a song is its game's clock.
  bool force = false;
  std::optional<std::string> format;
};

class Music : public Owner {
 public:
  Music(Audio& audio, Timers& timers, Database& db, const Layout& system, const Switches& switches);

  void play(std::string_view name, const MusicOptions& options = {});
  void play(std::string_view name, float volume) { play(name, MusicOptions{.volume = volume}); }
  // `completed` says whether the track reached its end.
  void play(const Owner& owner, std::string_view name, const MusicOptions& options,
            std::function<void(bool completed)> onComplete);

  // Also calls off a track that is waiting to start. The track stays current, for `unmute`.
  void stop();
  void pause();
  void resume();
  void seek(double seconds);

  void mute();
  // Starts the current track from its beginning; a forced one is heard again where it is.
  void unmute();
  bool isMuted() const { return muted_; }

  // Nothing is heard while `holder` lives, whatever the mute says: a recording would take in the music.
  void holdOff(const Owner& holder);
  bool isHeldOff() const { return holder_.alive(); }
  // What the music switch shows: whether the current track is heard, or would be once it starts. A forced track is
  // heard whatever the mute says, until it is muted while it is current.
  bool isAudible() const;

  float savedVolume() const;
  void setVolume();  // applies the saved one

  ClipPtr load(std::string_view name, const std::optional<std::string>& format = {});
  void unload(std::string_view name) { cache_.unload(name); }
  void unload() { cache_.unload(); }

 private:
  struct Track {
    std::string name;
    float volume;
    MusicOptions options;
    std::function<void(bool)> onComplete;
  };

  ClipPtr playableClip() const;
  bool isForced() const { return track_ && track_->options.force; }
  float heardVolume() const { return isForced() && forcedSilenced_ ? 0 : track_->volume; }
  void start();

  Audio& audio_;
  Timers& timers_;
  Database& db_;
  const std::string format_;
  ClipCache cache_;
  std::optional<Track> track_;
  Scope delayedStart_;
  Lifeline holder_;
  bool muted_ = false;
  bool forcedSilenced_ = false;  // muted while a forced track was current: its replays stay unheard too
};

}  // namespace jolo
