// Switches a Chinese edition between simplified and traditional characters. Its label names the set in use.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

class CharacterButton : public IconButton {
 public:
  CharacterButton(Services& app, Vector position);

 private:
  bool isSimplified() const;
  void toggle();
  void showSet();
};

}  // namespace jolo
