#include "games/voice/recordings.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "services/audio/channels.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo::voice_game {

Recordings::Recordings(Services& app) : app_(app) {
  app.controller.onAction(*this, Action::Pause, [this] { closeMicrophone(); });
  app.controller.onAction(*this, Action::Resume, [this] { openMicrophone(); });
  // These two cancel the timer that would have ended the take.
  app.controller.onAction(*this, Action::Replay, [this] { stop(); });
  app.controller.onAction(*this, Action::Menu, [this] { stop(); });
  // The engine itself closes the microphone on a suspension.
  app.engine.systemEvent.connect(*this, [this](SystemEvent event) {
    if (event == SystemEvent::Resume && !app_.controller.paused()) openMicrophone();
  });
}

void Recordings::start(std::string name) {
  current_ = std::move(name);
  openMicrophone();
}

void Recordings::stop() {
  closeMicrophone();
  current_.reset();
}

void Recordings::play(const std::string& name) {
  if (!app_.engine.files.hasDocument(name)) return;
  Audio& audio = app_.engine.audio;
  // Only Apple devices let a recording sound over the one before; the others have a single player.
  if (playingOn_ && !app_.system.isApple) audio.stop(*playingOn_);

  const std::optional<int> channel = audio.findFreeChannel(RESERVED_CHANNELS);
  if (!channel) return;
  audio.setVolume(*channel, 1);
  audio.setPitch(*channel, 1);
  playback_.cancelAll();
  playingOn_ = audio.play(playback_, audio.loadRecording(name),
                          {.channel = channel, .onComplete = [this](bool) { playingOn_.reset(); }});
}

void Recordings::openMicrophone() {
  if (current_) app_.engine.recorder.start(*this, *current_);
}

void Recordings::closeMicrophone() {
  if (current_) app_.engine.recorder.stop();
}

}  // namespace jolo::voice_game
