/*
 * Joins a sprite to the puppet that moves it, so that one call starts both the laugh and the
 * sound.
 */
#include "animals/spell/meadow_animal.h"

#include "services/audio/sfx.h"
#include "services/services.h"

namespace jolo::spell {

MeadowAnimal::MeadowAnimal(Services& app, std::string word)
    : AnimalSprite(app, std::move(word)), app_(app), puppet_(app, *this, {.happy = true}) {}

void MeadowAnimal::cheer(Millis time) {
  puppet_.play(PuppetClip::Happy, time);
  app_.sfx.play("vox_" + word());
}

}  // namespace jolo::spell
