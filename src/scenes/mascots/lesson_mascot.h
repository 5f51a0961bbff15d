// A lesson's cartoon figure, centred on its position. It blinks by itself, and waves when told to.
#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "scenes/mascots/mascot_table.h"
#include "services/graphics/assets.h"

namespace jolo {

struct Services;

class LessonMascot : public Group {
 public:
  LessonMascot(Services& app, const MascotDesign& design);

  // A run that is under way goes on.
  void playIdleAnimation();
  // From the start, even in the middle of a run.
  void playOnTouchedAnimation();

 private:
  void addPart(Services& app, const MascotPart& part, Vector shift);

  SheetUse sheet_;
  std::vector<Sprite*> idleParts_;
  std::vector<Sprite*> touchedParts_;
};

}  // namespace jolo
