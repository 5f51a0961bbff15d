// Turns the music off and on, as soon as it is touched. It shows whether music can be heard.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct Services;

class MuteButton : public Group {
 public:
  explicit MuteButton(Services& app);

  // Shows whether music can be heard now. A screen may hold the music off after the switch was built, so its panel
  // asks for this as it opens.
  void showState();

 private:
  void toggle();

  Services& app_;
};

}  // namespace jolo
