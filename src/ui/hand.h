// A pointing hand that slides in from the bottom right corner and bobs in place.
#pragma once

#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "services/graphics/assets.h"

namespace jolo {

struct Services;

class Hand : public Group {
 public:
  explicit Hand(Services& app);

  void show();
  void hide();

 private:
  void wobble();
  void slideTo(Vector place, std::function<void()> onComplete = {});
  Vector parkingPlace() const;

  Services& app_;
  SheetUse sheet_;
  DisplayObject& sprite_;
  Transition slide_;
  float phase_ = 0;
};

}  // namespace jolo
