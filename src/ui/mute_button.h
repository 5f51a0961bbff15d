// Turns the music off and on, as soon as it is touched. It shows whether music can be heard.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct Services;

class MuteButton : public Group {
 public:
  explicit MuteButton(Services& app);

 private:
  void toggle();
  void showState();

  Services& app_;
  bool showsAudible_ = false;
};

}  // namespace jolo
