/*
 * Fills in the settings that scored songs share; fields not named here keep the defaults of the
 * struct, so a topic changes only what differs in the result.
 */
#include "games/karaoke/karaoke_params.h"

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::karaoke {

KaraokeParams scoredSong(Services& app, std::string songName, Color background) {
  return {.songName = std::move(songName),
          .background = std::make_unique<Rectangle>(Rect::at({}, app.system.size()), background),
          .message = app.translation.get("TITLE_TAP_THE_WORDS"),
          .canScore = true};
}

}  // namespace jolo::karaoke
