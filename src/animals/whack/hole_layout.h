// Where the holes of a level lie: rows centred on the screen, the front row lowest, with a hole beside the HUD moved
// so that every animal shows its face, and the holes round it so that none covers another's rim.
#pragma once

#include <vector>

#include "animals/whack/hole_outline.h"
#include "animals/whack/popup_figure.h"

namespace jolo {
struct Layout;
}

namespace jolo::whack {

inline constexpr Vector CATCHER_OFFSET{0, 45};  // of a hole's touch catcher, which lies over its front, from its centre
// How far a hole may move from its place in the row, all told.
inline constexpr float FARTHEST_DOWN = 60;
inline constexpr float FARTHEST_IN = 60;

// Where the front of a hole begins to hide its animal, and to take the touches.
constexpr float lipOf(Vector centre) {
  return centre.y + CATCHER_OFFSET.y - HOLE_SIZE.y / 2;
}

// `holesPerRow` lists the front row first; the centres come by rows from the back, each row from left to right.
// Each hole moves down or in from the edge as little as lets every animal of `figures` show its face there, lets a
// twin behind it peek past, and keeps the rims of the holes round it whole. Where no place within its reach does all
// that, it takes the one that shows the most faces, then lets the most twins peek, then covers the fewest rims.
std::vector<std::vector<Vector>> layHoles(const Layout& system, const std::vector<int>& holesPerRow,
                                          const Rect& openSky, const std::vector<PopupFigure>& figures);

}  // namespace jolo::whack
