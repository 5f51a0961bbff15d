// Where the board lies on the upright screen.
#pragma once

#include "base/rect.h"
#include "games/twobytwo/cell.h"

namespace jolo {
struct Layout;
struct Screen;
}  // namespace jolo

namespace jolo::twobytwo {

inline constexpr int COLUMNS = 4;
inline constexpr int ROWS = 4;

struct Geometry {
  Geometry(const Layout& system, const Screen& screen);

  Vector centreOf(Cell cell) const { return origin + Vector(cell.i, cell.j) * cellSize; }
  // Of a tile's centre.
  Rect dragBounds() const;

  float cellSize;
  float iconScale;
  Vector origin;  // the centre of a cell (0, 0), if there were one
};

}  // namespace jolo::twobytwo
