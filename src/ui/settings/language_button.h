// Opens the language panel, and has its screen built again in the language chosen there.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

struct LanguageButtonOptions {
  Vector position;
  Rect frame;                     // of the screen, which the panel covers
  std::string_view currentScene;  // a literal
};

// The panel opens inside the button, so add the button after everything that the panel has to cover.
class LanguageButton : public IconButton {
 public:
  LanguageButton(Services& app, const LanguageButtonOptions& options);

 private:
  void openPanel();
  void redraw();

  const LanguageButtonOptions options_;
  Group& panelLayer_ = add<Group>();
};

}  // namespace jolo
