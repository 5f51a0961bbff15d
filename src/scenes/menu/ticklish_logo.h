// The edition's logo, with a secret: rub it long enough and a bear may grumble.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct Services;

class TicklishLogo : public Group {
 public:
  explicit TicklishLogo(Services& app);

 private:
  void onTouch(const TouchEvent& event);
  void grumble();

  Services& app_;
  int rubs_ = 0;
};

}  // namespace jolo
