/*
 * Runs a puppet's idle cycle on a single timer: wait shows the still face and schedules a clip,
 * and play shows the clip and schedules the next wait.
 */
#include "animals/puppet/sprite_controller.h"

#include "base/random.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr int IDLE_BASE = 3500;
constexpr Millis IDLE_HOLD = 1000;
constexpr int SAD_ODDS = 6;
constexpr int HAPPY_ODDS = 4;

}  // namespace

SpriteController::SpriteController(Services& app, AnimalSprite& puppet, Moods moods)
    : app_(app), puppet_(puppet), moods_(moods) {
  init();
}

void SpriteController::init() {
  wait(app_.random(IDLE_BASE));
}

void SpriteController::play(PuppetClip clip, std::optional<Millis> time) {
  // One timer drives the cycle, so a new clip first drops whatever was due.
  next_.cancel();
  if (!puppet_) return;
  puppet_->playClip(clip);
  // Without a time nothing is scheduled, and the puppet stays as it is until the next play or
  // init. A draw of 1500 gives a pause of (1500 + 3500) / 2 = 2500 ms.
  if (time) next_ = app_.trigger.create(*puppet_, *time, [this] { wait((app_.random(IDLE_BASE) + IDLE_BASE) / 2.0); });
}

void SpriteController::wait(Millis delay) {
  // Must come before the timer is set, since pause cancels next_ by way of play.
  pause();
  if (puppet_) next_ = app_.trigger.create(*puppet_, delay, [this, clip = chooseIdleClip()] { play(clip, IDLE_HOLD); });
}

PuppetClip SpriteController::chooseIdleClip() {
  const bool sad = moods_.sad && app_.random(SAD_ODDS) == 1;
  const bool happy = moods_.happy && app_.random(HAPPY_ODDS) == 1;
  // Happy wins when both draws succeed.
  return happy ? PuppetClip::Happy : sad ? PuppetClip::Sad : PuppetClip::Wink;
}

}  // namespace jolo
