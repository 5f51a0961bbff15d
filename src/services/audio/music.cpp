/*
 * Plays one track at a time on the music channel and remembers it in track_, even while nothing
 * may sound, so that unmute can start it later. A request fades out the old track, waits for that
 * fade and then calls start, which checks again whether music is wanted. A forced track plays in
 * spite of the mute setting; muting during it only turns it down, so that it keeps its time.
 */
#include "services/audio/music.h"

#include "config/layout.h"
#include "config/switches.h"
#include "services/audio/channels.h"
#include "services/store/database.h"

namespace jolo {
namespace {

constexpr std::string_view FOLDER = "audio/music/";
constexpr double DEFAULT_VOLUME = 0.6;
constexpr Millis QUICK_FADE = 250;

const char* trackFormat(const Layout& system, const Switches& switches) {
  if (switches.PLAY_WAV_AUDIO) return "wav";
  return system.isApple ? "caf" : "mp3";
}

std::optional<double> storedVolume(Database& db) {
  return db.getNumber(option::MUSIC_VOLUME, 0, 1);
}

}  // namespace

Music::Music(Audio& audio, Timers& timers, Database& db, const Layout& system, const Switches& switches)
    : audio_(audio),
      timers_(timers),
      db_(db),
      format_(trackFormat(system, switches)),
      cache_(audio),
      muted_(db.getOption(option::MUSIC_MUTED) == "true") {
  // Saves 0.6 as the volume when no usable one is stored, as on a first run.
  if (!storedVolume(db_)) db_.setOption(option::MUSIC_VOLUME, DEFAULT_VOLUME);
  audio_.setVolume(MUSIC_CHANNEL, 0);
}

void Music::play(std::string_view name, const MusicOptions& options) {
  play(*this, name, options, [](bool) {});
}

void Music::play(const Owner& owner, std::string_view name, const MusicOptions& options,
                 std::function<void(bool)> onComplete) {
  // Holds the owner's lifeline and not the owner, who may be gone by the time the track ends.
  const auto whileOwned = [listener = owner.lifeline(), onComplete](bool completed) {
    if (listener.alive()) onComplete(completed);
  };
  track_ = Track{std::string(name), options.volume.value_or(savedVolume()), options, whileOwned};
  // The silence of a forced track carries over to the next forced one; an ordinary track ends it.
  if (!options.force) forcedSilenced_ = false;
  load(name, options.format);

  if (options.immediately) {
    audio_.stop(MUSIC_CHANNEL);
    start();
  } else {
    audio_.fadeOut(MUSIC_CHANNEL, options.time);
    // The same time serves for the fade out, the wait and the fade in: at 500 ms, the new track
    // starts after 500 and reaches its volume at 1000.
    if (playableClip()) timers_.after(delayedStart_, options.time, [this] { start(); });
  }
}

// Gives null while music is held off, when it is muted and the track not forced, or when the clip
// did not load.
ClipPtr Music::playableClip() const {
  const bool wanted = track_ && !isHeldOff() && (track_->options.force || !muted_);
  return wanted ? cache_.find(track_->name) : nullptr;
}

void Music::start() {
  // Asked again here, because the music may have been muted or held off during the wait.
  const ClipPtr clip = playableClip();
  if (!clip) return;
  delayedStart_.cancelAll();  // a second request within one fade would only start the same track over
  audio_.stop(MUSIC_CHANNEL);
  // Starts from silence, so that the fade below has something to rise from.
  audio_.setVolume(MUSIC_CHANNEL, 0);
  audio_.play(*this, clip,
              {.channel = MUSIC_CHANNEL, .loops = track_->options.loops, .onComplete = track_->onComplete});
  audio_.fade(MUSIC_CHANNEL, track_->options.time, heardVolume());
}

void Music::stop() {
  // Without this, a track still waiting for the old one to fade would start after the stop.
  delayedStart_.cancelAll();
  audio_.fadeOut(MUSIC_CHANNEL, QUICK_FADE);
}

void Music::pause() {
  if (audio_.isPlaying(MUSIC_CHANNEL)) audio_.pause(MUSIC_CHANNEL);
}

void Music::resume() {
  if (!audio_.isPaused(MUSIC_CHANNEL)) return;
  // Set before the sound returns, since the volume or the mute setting may have changed during the
  // pause.
  audio_.setVolume(MUSIC_CHANNEL, isForced() ? heardVolume() : savedVolume());
  audio_.resume(MUSIC_CHANNEL);
}

void Music::seek(double seconds) {
  audio_.seek(MUSIC_CHANNEL, seconds * SECOND);
}

void Music::mute() {
  muted_ = true;
  db_.setOption(option::MUSIC_MUTED, "true");
  if (isForced()) {
    forcedSilenced_ = true;
    audio_.fade(MUSIC_CHANNEL, QUICK_FADE, 0);  // ending it would stop its game's clock
  } else {
    audio_.fadeOut(MUSIC_CHANNEL, QUICK_FADE);
  }
}

void Music::unmute() {
  muted_ = false;
  db_.setOption(option::MUSIC_MUTED, "false");
  forcedSilenced_ = false;
  if (isForced()) {
    // Started again, a song would run ahead of its words; paused, it takes its volume back on `resume`.
    if (audio_.isPlaying(MUSIC_CHANNEL)) audio_.fade(MUSIC_CHANNEL, QUICK_FADE, heardVolume());
    return;
  }
  // The saved volume may have changed since the track was requested. It also replaces any volume
  // that the request itself named.
  if (track_) track_->volume = savedVolume();
  start();
}

bool Music::isAudible() const {
  if (isHeldOff()) return false;
  // A forced track counts as audible under the mute setting until mute is called while it is
  // current.
  return isForced() ? !forcedSilenced_ : !muted_;
}

void Music::holdOff(const Owner& holder) {
  // Set before the stop. The track itself is kept, but start refuses it for as long as the hold
  // lasts.
  holder_ = holder.lifeline();
  stop();
}

float Music::savedVolume() const {
  return static_cast<float>(storedVolume(db_).value_or(DEFAULT_VOLUME));
}

void Music::setVolume() {
  audio_.setVolume(MUSIC_CHANNEL, savedVolume());
}

ClipPtr Music::load(std::string_view name, const std::optional<std::string>& format) {
  // With the format "caf", a track "x" is looked for as audio/music/caf/x.caf and then as
  // audio/music/wav/x.wav.
  return cache_.load(name, {clipFile(FOLDER, format.value_or(format_), name), clipFile(FOLDER, "wav", name)});
}

}  // namespace jolo
