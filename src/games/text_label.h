// A word that pops up over a moving object, stays upright and on the screen, and removes itself.
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace jolo {

struct Services;

struct TextLabelOptions {
  enum class Style { Plain, SpellBounce };

  Style style = Style::Plain;
  float clearance = 0;  // round the target's position, which the text leaves free
};

// Add it to the target's parent.
class TextLabel : public Group {
 public:
  TextLabel(Services& app, DisplayObject& target, const std::string& text, const TextLabelOptions& options = {});

 private:
  Rectangle& addCard(Services& app, const std::string& text);
  void follow();

  Handle<DisplayObject> target_;
  Rect room_;     // for the label's centre
  Vector reach_;  // from the target to the label's centre, when it stands beside it and when above
};

}  // namespace jolo
