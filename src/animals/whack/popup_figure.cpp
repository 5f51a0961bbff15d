/*
 * Works out from the boxes of an animal's parts how high it can stand and what can be seen of it
 * there. The boxes are measured once, relative to the feet; shownY finds the height of the feet,
 * and both visibility tests build on it. Heights grow downwards, so a larger value means a lower
 * animal.
 */
#include "animals/whack/popup_figure.h"

#include <algorithm>
#include <cmath>

#include "animals/puppet/animal_sprite.h"
#include "animals/puppet/puppet_table.h"

namespace jolo::whack {
namespace {

constexpr float LEAST_HEAD = 0.5F;
constexpr float EYE_ROOM = 0.12F;    // of the head below the middle of its eyes, so that they show whole
constexpr float LEAST_PEEK = 0.25F;  // of the head, enough to be seen and touched

}  // namespace

PopupFigure::PopupFigure(const AnimalSprite& animal) : eyes(puppetDesign(animal.word()).eyes) {
  for (const Sprite* part : animal.parts()) {
    const Rect box = part->bounds();
    parts.push_back(Rect::at(box.topLeft() * SCALE, box.size() * SCALE));
  }
}

// Starts with the feet 35 above the hole's centre and lowers them as far as the most demanding
// part needs. With the hole at 100 the feet would stand at 65, but a head whose top is 150 above
// them needs 150 to stay on the screen, and 210 beside the HUD if the sky's top is at 60.
float PopupFigure::shownY(Vector hole, const Rect& openSky) const {
  float shown = hole.y - SHOWN_HEIGHT;
  for (const Rect& box : parts) {
    shown = std::max(shown, -box.top);
    const bool besideHud = hole.x + box.left < openSky.left || hole.x + box.right > openSky.right;
    if (besideHud) shown = std::max(shown, openSky.top - box.top);
  }
  return shown;
}

bool PopupFigure::showsFace(Vector hole, float lip, const Rect& openSky) const {
  const Rect& head = parts.back();
  const float shown = (lip - shownY(hole, openSky) - head.top) / head.height();
  // Eyes at 0.3 of the head leave the least share at 0.5; eyes at 0.5 raise it to 0.62.
  return shown >= std::max(LEAST_HEAD, eyes + EYE_ROOM);
}

bool PopupFigure::peeksPast(Vector hole, Vector front, const Rect& openSky) const {
  const Rect& head = parts.back();
  const Rect peeking = Rect::at(head.topLeft() + Vector(hole.x, shownY(hole, openSky)), head.size());
  // Ends as the highest top among the front animal's parts that overlap the head sideways. If none
  // does, it stays infinite and the head counts as seen.
  float hiddenFrom = INFINITY;
  for (const Rect& part : parts) {
    const Rect box = Rect::at(part.topLeft() + Vector(front.x, shownY(front, openSky)), part.size());
    if (box.left < peeking.right && box.right > peeking.left) hiddenFrom = std::min(hiddenFrom, box.top);
  }
  return hiddenFrom - peeking.top >= LEAST_PEEK * peeking.height();
}

}  // namespace jolo::whack
