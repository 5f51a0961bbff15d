/*
 * Models a playback as a position at a known moment plus the time since then, scaled by the pitch,
 * so no tick has to move it on. Pausing and changing the pitch first settle the position at the
 * present, then book the clip's end anew. That end is a timer and not a signal from the voice, so
 * playback runs the same with or without sound. The voice merely follows this state, and update
 * passes it the current volume and more data.
 */
#include "engine/audio/channel.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"

namespace jolo {
namespace {

constexpr float LOWEST_PITCH = 0.01F;

}  // namespace

Millis Audio::Channel::position() const {
  if (!playback_) return 0;
  // From position 1000 at pitch 2, the result 500 ms later is 1000 + 500 * 2 = 2000. It counts on
  // through the repeats.
  return playback_->position + (playback_->paused ? 0 : (timers_.now() - playback_->since) * pitch_);
}

float Audio::Channel::volume() const {
  // Also serves a plain volume, whose end is 0. Past this test the end is later than the start, so
  // the division below is never by zero.
  if (timers_.now() >= fade_.end) return fade_.to;
  const auto progress = static_cast<float>((timers_.now() - fade_.start) / (fade_.end - fade_.start));
  return interpolate(progress, fade_.from, fade_.to);
}

void Audio::Channel::play(const Owner& owner, ClipPtr clip, PlayOptions options) {
  fadeOutEnd_.cancel();
  playback_ = Playback{
      .clip = std::move(clip), .options = std::move(options), .owner = owner.lifeline(), .since = timers_.now()};
  scheduleEnd();
  startVoice();
}

void Audio::Channel::finish(bool completed) {
  if (!playback_) return;
  clipEnd_.cancel();
  fadeOutEnd_.cancel();
  // A sound card lags the clock a little, so a clip that has run out is left to ring.
  if (!completed && voice()) voice_->stop();

  if (auto& onComplete = playback_->options.onComplete) {
    // The callback runs once the channel is free again, so it can start another clip there. It is
    // dropped if its owner has gone by then.
    timers_.after(*this, 0, [owner = playback_->owner, onComplete = std::move(onComplete), completed] {
      if (owner.alive()) onComplete(completed);
    });
  }
  playback_.reset();
}

void Audio::Channel::setPaused(bool paused) {
  if (!playback_) return;
  markPosition();
  playback_->paused = paused;
  scheduleEnd();
  if (voice()) voice_->setHeld(paused);
}

void Audio::Channel::seek(Millis position) {
  if (!playback_) return;
  // A seek lands in the first pass, with all the repeats still to come.
  playback_->position = std::clamp(position, 0.0, playback_->clip->duration);
  playback_->since = timers_.now();
  scheduleEnd();
  startVoice();
}

void Audio::Channel::setPitch(float pitch) {
  // The time so far ran at the old pitch and has to be counted with it.
  if (playback_) markPosition();
  pitch_ = std::max(pitch, LOWEST_PITCH);
  if (!playback_) return;
  scheduleEnd();
  if (voice()) voice_->setPitch(pitch_);
}

void Audio::Channel::setVolume(float volume) {
  const float level = constrain(volume, 0, 1);
  fade_ = fadeOutEnd_.pending() ? Fade{level, 0, timers_.now(), fade_.end} : Fade{level, level};
  update();
}

void Audio::Channel::fade(Millis time, float volume) {
  fadeOutEnd_.cancel();
  fade_ = {this->volume(), constrain(volume, 0, 1), timers_.now(), timers_.now() + time};
}

void Audio::Channel::fadeOut(Millis time) {
  // This also cancels the end of an earlier fade-out. The level stays at 0 afterwards, even for
  // the next clip, until a volume or fade is set.
  fade(time, 0);
  if (playback_) fadeOutEnd_ = timers_.after(*this, time, [this] { finish(false); });
}

void Audio::Channel::update() {
  if (!voice_) return;
  voice()->setGain(volume());
  voice_->feed();
}

void Audio::Channel::setSuspended(bool suspended) {
  // The end of a suspension leaves a paused channel held.
  if (voice_) voice_->setHeld(suspended || isPaused());
}

void Audio::Channel::markPosition() {
  playback_->position = position();
  playback_->since = timers_.now();
}

void Audio::Channel::scheduleEnd() {
  clipEnd_.cancel();
  const int loops = playback_->options.loops;
  if (playback_->paused || loops < 0) return;
  // A clip of 3000 ms with one repeat, at position 2000 and pitch 2, has 6000 - 2000 = 4000 left,
  // so the timer runs for 2000 ms.
  const Millis left = playback_->clip->duration * (loops + 1) - position();
  clipEnd_ = timers_.after(*this, left / pitch_, [this] { finish(true); });
}

void Audio::Channel::startVoice() {
  if (!voice()) return;
  voice_->stop();
  voice_->setHeld(playback_->paused);
  voice_->setGain(volume());
  voice_->setPitch(pitch_);
  voice_->start(playback_->clip, playback_->position, playback_->options.loops);
}

// Null when nothing is heard. Whatever is done to the voice next takes effect now.
Voice* Audio::Channel::voice() {
  if (!mixer_) return nullptr;
  mixer_->renderUntil(timers_.now());
  // Created on first use, so a channel that has never played takes up no OpenAL source.
  if (!voice_) voice_.emplace();
  return &*voice_;
}

}  // namespace jolo
