// Where the holes of a level lie: rows centred on the screen, the front row lowest, with a hole beside the HUD moved
// so that every animal shows its face.
#pragma once

#include <vector>

#include "animals/whack/popup_figure.h"
#include "base/rect.h"

namespace jolo {
struct Layout;
}

namespace jolo::whack {

inline constexpr Vector HOLE_SIZE{162, 203};
inline constexpr Vector CATCHER_OFFSET{0, 45};  // of a hole's touch catcher, which lies over its front, from its centre

// Where the front of a hole begins to hide its animal, and to take the touches.
constexpr float lipOf(Vector centre) {
  return centre.y + CATCHER_OFFSET.y - HOLE_SIZE.y / 2;
}

// `holesPerRow` lists the front row first; the centres come by rows from the back, each row from left to right.
std::vector<std::vector<Vector>> layHoles(const Layout& system, const std::vector<int>& holesPerRow,
                                          const Rect& openSky, const std::vector<PopupFigure>& figures);

}  // namespace jolo::whack
