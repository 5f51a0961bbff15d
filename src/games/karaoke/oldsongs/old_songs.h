// The settings of other topics' songs. Their music, regions files and sheets do not ship, and no screen opens them.
#pragma once

#include "games/karaoke/karaoke_params.h"

namespace jolo::karaoke::oldsongs {

// Between the throws of a shower of food or fruit.
inline constexpr Millis SHOWER_INTERVAL = 120;

KaraokeParams bodySong(Services& app);
KaraokeParams clothesSong(Services& app);
KaraokeParams foodSong(Services& app);
KaraokeParams fruitSong(Services& app);
KaraokeParams seaSong(Services& app);

}  // namespace jolo::karaoke::oldsongs
