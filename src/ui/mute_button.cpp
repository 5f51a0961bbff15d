#include "ui/mute_button.h"

#include "services/analytics/analytics.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {

MuteButton::MuteButton(Services& app) : app_(app) {
  showState();
  touch.connect(*this, [this](const TouchEvent& event) {
    if (event.began()) toggle();
    return true;
  });
}

void MuteButton::toggle() {
  if (app_.music.isHeldOff()) return;  // nothing that it turns would be heard
  if (app_.music.isMuted()) {
    app_.music.unmute();
  } else {
    app_.music.mute();
  }
  showState();
  app_.sfx.playClick();
  app_.analytics.event(app_.music.isMuted() ? "App:music:off" : "App:music:on");
}

void MuteButton::showState() {
  clear();
  add(app_.images.create(app_.music.isAudible() ? "images/music_button_on.png" : "images/music_button_off.png",
                         {40, 40}));
}

}  // namespace jolo
