#include "games/twobytwo/geometry.h"

#include "config/layout.h"
#include "engine/display/screen.h"

namespace jolo::twobytwo {
namespace {

constexpr float ICON_SIZE = 72;
constexpr float ICON_SHARE = 0.93F;  // of its cell
constexpr float TOP = 10;

// A pad has room for a margin; elsewhere the board runs from edge to edge.
constexpr float PAD_CELL_SIZE = 75;
constexpr float PAD_ICON_SCALE = 0.97F;
constexpr float PAD_LEFT = -8;

}  // namespace

Geometry::Geometry(const Layout& system, const Screen& screen)
    : cellSize(system.isPad ? PAD_CELL_SIZE : system.height / COLUMNS),
      iconScale(system.isPad ? PAD_ICON_SCALE : cellSize / ICON_SIZE * ICON_SHARE),
      origin(system.isPad ? PAD_LEFT : -cellSize / 2, TOP + (screen.visible.width() - system.width) / 2) {}

Rect Geometry::dragBounds() const {
  return Rect::at(centreOf({1, 1}), Vector(COLUMNS - 1, ROWS - 1) * cellSize);
}

}  // namespace jolo::twobytwo
