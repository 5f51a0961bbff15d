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
  // By what is heard, not by the saved mute: a song plays through a mute until it is muted itself.
  if (app_.music.isAudible()) {
    app_.music.mute();
  } else {
    app_.music.unmute();
  }
  showState();
  app_.sfx.playClick();
  app_.analytics.event(app_.music.isAudible() ? "App:music:on" : "App:music:off");
}

void MuteButton::showState() {
  clear();
  add(app_.images.create(app_.music.isAudible() ? "images/music_button_on.png" : "images/music_button_off.png",
                         {40, 40}));
}

}  // namespace jolo
