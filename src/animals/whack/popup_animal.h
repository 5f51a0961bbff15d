// An animal that rises from its hole, shows for a while and sinks again. It answers one touch.
#pragma once

#include <functional>

#include "animals/puppet/sprite_controller.h"
#include "animals/whack/popup_figure.h"
#include "engine/display/transitions.h"

namespace jolo::whack {

class PopupAnimal : public AnimalSprite {
 public:
  static constexpr Millis RISE_DELAY = 500;
  static constexpr Millis SINK_TIME = 500;

  // Where it would stand beside `openSky`, under the HUD, its top rises no higher than the sky's top. What the front
  // of its hole hides of it cannot be touched: the hole's catcher lies over it.
  PopupAnimal(Services& app, std::string word, Vector hole, const Rect& openSky, Millis showTime,
              std::function<void(PopupAnimal&)> onTouched);

  Vector hole() const { return hole_; }

  // It was the right one: it ducks at once.
  void cheer();
  // It was not: it stays for its time.
  void sulk() { puppet_.play(PuppetClip::Sad); }

 private:
  void sink(float depth, Millis time);

  Services& app_;
  Vector hole_;
  SpriteController puppet_;
  Transition rise_;
  Transition sink_;
  Timer showTime_;
  bool answered_ = false;
};

}  // namespace jolo::whack
