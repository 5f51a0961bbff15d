// The outline of an animal as it pops up in the meadow: how high it may rise above a hole, beside the HUD or not, and
// whether a child then sees its face.
#pragma once

#include <vector>

#include "base/rect.h"

namespace jolo {
class AnimalSprite;
}

namespace jolo::whack {

struct PopupFigure {
  static constexpr float SCALE = 0.8F;
  static constexpr float SHOWN_HEIGHT = 35;  // of its feet above the hole's centre, fully up

  // Measured on a puppet that stands at its feet, at its size in the meadow.
  explicit PopupFigure(const AnimalSprite& animal);

  // Where its feet stand fully up above the hole at `hole`. A part beside the HUD, outside `openSky`, stays under the
  // sky's top, and the top edge cuts off nothing.
  float shownY(Vector hole, const Rect& openSky) const;
  // Whether that leaves at least half of its head and its eyes above `lip`, where the hole's front hides it.
  bool showsFace(Vector hole, float lip, const Rect& openSky) const;
  // Whether, at `hole`, a strip of its head shows past a copy of it that stands fully up at `front`, in front of it.
  bool peeksPast(Vector hole, Vector front, const Rect& openSky) const;

  std::vector<Rect> parts;  // from its feet, back to front: the head is last
  float eyes;               // how far down its head the middle of its eyes lies, as a share
};

}  // namespace jolo::whack
