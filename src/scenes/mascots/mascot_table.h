// How each lesson's mascot is put together from the frames of the menu sheet.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/rect.h"
#include "engine/time/millis.h"

namespace jolo {

struct MascotPart {
  enum class Kind {
    Static,
    Looping,  // runs for ever
    Idle,     // runs once whenever the mascot has waited a while
    Touched,  // runs once when it is touched
  };

  std::string_view frame;  // a run's first
  Vector artPoint;         // in the double-size drawing
  Kind kind = Kind::Static;
  Millis time = 0;
};

struct MascotDesign {
  std::string_view lesson;
  std::vector<MascotPart> parts;  // from the bottom up
  Vector shift;                   // of the parts
  std::string_view shadow = "shadow";
  Vector shadowPosition{0, -10};
  std::optional<Rect> padding;  // unseen, but counted when the mascot is centred
};

// Null for a lesson that has no mascot.
const MascotDesign* findMascot(std::string_view lesson);

}  // namespace jolo
