// Invisible static bodies just outside a rectangle, which keep other bodies inside it.
#pragma once

#include "engine/display/group.h"
#include "engine/physics/body.h"

namespace jolo {

struct Services;

struct WallsOptions {
  enum class Side { Top, Bottom, Left, Right };

  std::vector<Side> sides = {Side::Top, Side::Bottom, Side::Left, Side::Right};
  Fixture material = {.density = 1, .friction = 0.7F, .bounce = 0};
  std::optional<Rect> bounds;  // by default the screen
  bool isSensor = false;       // the walls report contacts and stop nothing
};

class Walls : public Group {
 public:
  explicit Walls(Services& app, const WallsOptions& options = {});
};

}  // namespace jolo
