/*
 * Puts hidden static bodies just outside the chosen sides of a room, as solid walls or as sensors.
 */
#include "games/walls.h"

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float THICKNESS = 50;
constexpr float OVERHANG = 2000;  // of the side walls, for games that leave the top or the bottom open

Rect wallAt(WallsOptions::Side side, const Rect& room) {
  using enum WallsOptions::Side;
  if (side == Top) return Rect::at({room.left, room.top - THICKNESS}, {room.width(), THICKNESS});
  if (side == Bottom) return Rect::at({room.left, room.bottom}, {room.width(), THICKNESS});
  // For a room of 480 by 320 at the origin, the left wall covers x from -50 to 0 and y from -2050
  // to 2270.
  return Rect::at({side == Left ? room.left - THICKNESS : room.right, room.top - THICKNESS - OVERHANG},
                  {THICKNESS, room.height() + 2 * OVERHANG});
}

}  // namespace

Walls::Walls(Services& app, const WallsOptions& options) {
  // Hides the rectangles; the bodies are added to them all the same.
  setVisible(false);
  // Without bounds the room is the whole screen.
  const Rect room = options.bounds.value_or(Rect::at({}, app.system.size()));
  for (const WallsOptions::Side side : options.sides) {
    auto& wall = add<Rectangle>(wallAt(side, room));
    Body& body = app.physics.addBody(wall, {.type = BodyType::Static, .fixtures = {options.material}});
    if (options.isSensor) body.setSensor(true);
  }
}

}  // namespace jolo
