// Keeps a puppet alive in game time: a still face for a while, then a wink or now and then a mood, and so on.
#pragma once

#include "animals/puppet/animal_sprite.h"
#include "engine/time/timers.h"

namespace jolo {

struct Moods {
  bool sad = false;
  bool happy = false;
};

// Keep it in the puppet or beside it. Its cycle ends with the puppet, and with the controller.
class SpriteController {
 public:
  SpriteController(Services& app, AnimalSprite& puppet, Moods moods = {});
  SpriteController(const SpriteController&) = delete;
  SpriteController& operator=(const SpriteController&) = delete;
  ~SpriteController() { next_.cancel(); }

  // Starts the cycle again.
  void init();
  // Interrupts the cycle for that long, or until further notice.
  void play(PuppetClip clip, std::optional<Millis> time = {});
  void pause() { play(PuppetClip::Wait); }

 private:
  void wait(Millis delay);
  PuppetClip chooseIdleClip();

  Services& app_;
  Handle<AnimalSprite> puppet_;
  Moods moods_;
  Timer next_;
};

}  // namespace jolo
