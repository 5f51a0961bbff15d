// The buttons that lead from the child's screens to the grown-ups'.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

class SettingsButton : public IconButton {
 public:
  SettingsButton(Services& app, Vector position);
};

// The only way to the parents' page, and it leads through the parental gate.
class ParentsButton : public IconButton {
 public:
  ParentsButton(Services& app, Vector position);
};

struct AppsButtonOptions {
  Vector position;
  bool hideTitle = false;
};

class AppsButton : public IconButton {
 public:
  AppsButton(Services& app, const AppsButtonOptions& options);
};

}  // namespace jolo
