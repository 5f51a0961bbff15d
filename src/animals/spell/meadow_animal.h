// An animal on the backdrop, which waits for its name to be put together.
#pragma once

#include "animals/puppet/sprite_controller.h"

namespace jolo::spell {

class MeadowAnimal : public AnimalSprite {
 public:
  MeadowAnimal(Services& app, std::string word);

  // It laughs for that long, and calls.
  void cheer(Millis time);

 private:
  Services& app_;
  SpriteController puppet_;
};

}  // namespace jolo::spell
