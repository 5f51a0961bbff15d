// The sing-along with the animals: each one slides in when its name is sung, and can be tapped.
#pragma once

#include "games/karaoke/karaoke_scene.h"

namespace jolo::animals_song {

karaoke::KaraokeParams animalsSong(Services& app);

using AnimalsSongScene = karaoke::SongScene<animalsSong>;

}  // namespace jolo::animals_song
