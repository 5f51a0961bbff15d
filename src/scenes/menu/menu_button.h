// A lesson's card in the carousel: its mascot and its title on a plate, centred on its position.
#pragma once

#include "config/menu_data.h"
#include "engine/display/group.h"

namespace jolo {

class LessonMascot;
struct Services;

class MenuButton : public Group {
 public:
  // The entry must outlive the card.
  MenuButton(Services& app, const MenuEntry& entry);

  // The mascot greets the child.
  void onFocus();

 private:
  void addMascot();
  void addBadge();

  Services& app_;
  const MenuEntry& entry_;
  LessonMascot* mascot_ = nullptr;  // a lesson that is still to come has none
};

}  // namespace jolo
