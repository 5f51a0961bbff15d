// One audio channel: what it plays, how far it has got and how loud it is, all by the engine's clock.
// Private to the engine.
#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace jolo {

class Audio::Channel : public Owner {
 public:
  Channel(Timers& timers, Mixer* mixer) : timers_(timers), mixer_(mixer) {}

  bool isBusy() const { return playback_.has_value(); }
  bool isPaused() const { return playback_ && playback_->paused; }
  Millis position() const;
  float volume() const;

  void play(const Owner& owner, ClipPtr clip, PlayOptions options);
  void finish(bool completed);
  void setPaused(bool paused);
  void seek(Millis position);
  void setPitch(float pitch);
  void setVolume(float volume);
  void fade(Millis time, float volume);
  void fadeOut(Millis time);

  void update();
  void setSuspended(bool suspended);

 private:
  struct Playback {
    ClipPtr clip;
    PlayOptions options;
    Lifeline owner;
    Millis position = 0;  // as of `since`
    Millis since = 0;
    bool paused = false;
  };
  struct Fade {
    float from = 1;
    float to = 1;
    Millis start = 0;
    Millis end = 0;
  };

  void markPosition();
  void scheduleEnd();
  void startVoice();
  Voice* voice();

  Timers& timers_;
  Mixer* mixer_;
  std::optional<Voice> voice_;
  std::optional<Playback> playback_;
  Fade fade_;
  float pitch_ = 1;
  Timer clipEnd_;
  Timer fadeOutEnd_;
};

}  // namespace jolo
