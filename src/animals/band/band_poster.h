// The animals' band as a poster activity. The app has no poster engine to play it, so its row says "Coming soon!".
#pragma once

#include "animals/band/poster_params.h"

namespace jolo {
struct Services;
}

namespace jolo::band {

// For one start of the activity: its voices begin with the woman's question.
PosterParams bandParams(Services& app);

}  // namespace jolo::band
