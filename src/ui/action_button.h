// The listen-again and OK buttons, which stand in a corner of a game and send it their action.
#pragma once

#include "config/layout.h"
#include "engine/time/timers.h"
#include "ui/button.h"
#include "ui/fade.h"

namespace jolo {

struct CornerOptions {
  Orientation orientation = Orientation::Landscape;
  bool right = false;
  bool top = false;
};

class ActionButton : public Button {
 public:
  enum class Kind { ListenAgain, OK };

  ActionButton(Services& app, Kind kind, const CornerOptions& corner = {});

  void show(Pace pace = Pace::Fade) { fade_.to(1, pace); }
  void hide(Pace pace = Pace::Fade) { fade_.to(0, pace); }

  // False for a moment of game time after each action. A replay ends that moment.
  bool canSpeak() const { return !lock_.pending(); }

 private:
  void send();

  Services& app_;
  Kind kind_;
  Fade fade_;
  Timer lock_;
};

}  // namespace jolo
