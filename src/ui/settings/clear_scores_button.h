// Deletes every high score, after asking.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

class ClearScoresButton : public IconButton {
 public:
  ClearScoresButton(Services& app, Vector position);

 private:
  void ask();
  void onAnswer(int button);
  void confirm();
};

}  // namespace jolo
