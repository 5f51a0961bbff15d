// Moves the animals through the studio and about the stage.
#pragma once

#include "games/voice/animator.h"

namespace jolo {
class Tween;
struct Layout;
}  // namespace jolo

namespace jolo::animals_voice {

class AnimalAnimator : public voice_game::Animator {
 public:
  AnimalAnimator(Tween& tween, const Layout& system);

  void enter(DisplayObject& object) override;
  void exit(DisplayObject& object, Done done) override;
  void sit(DisplayObject& object, int position) override;
  void fly(DisplayObject& object, Done done) override;
  void solo(DisplayObject& object) override;

 private:
  // Where the feet stand.
  struct Heights {
    float studio;
    float stage;
    float solo;
  };

  static Heights heightsFor(const Layout& system);

  Tween& tween_;
  Heights heights_;
};

}  // namespace jolo::animals_voice
