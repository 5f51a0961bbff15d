// The row of lesson cards. It always comes to rest with one card in the middle, and a tap opens a card's lesson.
#pragma once

#include <vector>

#include "engine/display/group.h"
#include "ui/scroller.h"

namespace jolo {

class MenuButton;
struct MenuEntry;

class Carousel : public Group {
 public:
  // It starts on the lesson last shown, or glides in to the first.
  Carousel(Services& app, float rowY);

 private:
  void addCatcher();
  void addCard(const MenuEntry& entry);
  void takeStartPosition();
  float settleNear(float heading);
  void selectLesson(const MenuEntry& entry);

  Services& app_;
  Scroller scroller_;
  std::vector<MenuButton*> cards_;
  bool leaving_ = false;
};

}  // namespace jolo
