// The buttons that lead out of the app. They have no gate of their own, so they belong on the parents' page only.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

class HelpButton : public IconButton {
 public:
  HelpButton(Services& app, Vector position);
};

class MailButton : public IconButton {
 public:
  MailButton(Services& app, Vector position);
};

// One icon for each social network, in a row that starts at `position`.
class ShareButtons : public Group {
 public:
  ShareButtons(Services& app, Vector position);
};

}  // namespace jolo
