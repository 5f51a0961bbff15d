// A line of the system font that keeps its place in a box as its text changes.
#pragma once

#include "engine/display/text.h"

namespace jolo {

class Label : public Text {
 public:
  // The text hangs from the top of `bounds`, at its left, its middle or its right.
  Label(SystemFont& font, std::string text, const Rect& bounds,
        const TextStyle& style = {.bold = true, .align = Align::Center})
      : Text(font, std::move(text), style) {
    const float across = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5F;
    setAnchor({across, 0});
    setPosition({bounds.left + bounds.width() * across, bounds.top});
  }
};

}  // namespace jolo
