/*
 * Counts the moves of a touch on the logo and sometimes answers a long rub with a sound.
 */
#include "scenes/menu/ticklish_logo.h"

#include "config/product.h"
#include "services/audio/sfx.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr int RUBS_PUT_UP_WITH = 120;
constexpr int GRUMBLE_ODDS = 3;  // one in so many, for each kind
constexpr int GRUMBLE_TAKES = 4;

}  // namespace

TicklishLogo::TicklishLogo(Services& app) : app_(app) {
  add(app.images.create("art/brand/logos/" + app.product.logoPrefix + "_270.png", {135, 71}));
  touch.connect(*this, [this](const TouchEvent& event) {
    onTouch(event);
    return false;
  });
}

void TicklishLogo::onTouch(const TouchEvent& event) {
  if (event.began()) rubs_ = 0;
  // The 121st move of a touch is the first to get through. The count then starts again, so rubbing
  // on earns further tries.
  if (!event.moved() || ++rubs_ <= RUBS_PUT_UP_WITH) return;
  rubs_ = 0;
  grumble();
}

void TicklishLogo::grumble() {
  for (const char* kind : {"bear_hurry", "bear_wrong"}) {
    // The second kind gets a draw only when the first fails: at one in three each, the odds are
    // 1/3, then 2/9, and 4/9 for silence.
    if (app_.random(GRUMBLE_ODDS) != 1) continue;
    app_.sfx.play(kind + std::to_string(app_.random(GRUMBLE_TAKES)));
    return;
  }
}

}  // namespace jolo
