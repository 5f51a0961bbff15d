// The pictures of the animals song, and how each comes on when its name is sung.
#pragma once

#include <map>
#include <string>

#include "base/rect.h"
#include "games/karaoke/picture_specs.h"

namespace jolo::animals_song {

// By the word that calls them: twelve animals, and the grass. They keep clear of the score's area.
std::map<std::string, karaoke::AnimateSpec> guestsOf(Vector screen, const Rect& score);

// The evening meadow, which fades in and stays.
karaoke::AnimateSpec backgroundOf(Vector screen);

}  // namespace jolo::animals_song
