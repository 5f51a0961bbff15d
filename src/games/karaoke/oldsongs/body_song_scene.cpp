// The body song is words alone.
#include "config/vocab.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {

KaraokeParams bodySong(Services& app) {
  constexpr Color NAVY{0.0235F, 0.1176F, 0.2196F};
  KaraokeParams params = scoredSong(app, "M04A", NAVY);
  // The lyrics have "a nose" but "two ears", so the first list needs plurals too; the two forms of
  // "have" make up the second.
  params.painter = {BLUE_PAINT, wordsAndPluralsOf(app.vocab.body), {"have", "has"}};
  return params;
}

}  // namespace jolo::karaoke::oldsongs
