// Static bars round a rectangle. Each side is an entity, but stays until the walls themselves are removed.
#pragma once

#include "trevik/graphics/shape_proxy.h"
#include "trevik/world/entity.h"

namespace jolo::trevik {

struct WallSides {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
};

struct WorldWallOptions {
  WallSides sides{true, true, true, true};
  Material material{.density = 1, .friction = 0.7F, .bounce = 0.5F};
  std::optional<Rect> bounds;  // the inner edges; by default the play area
  bool isSensor = false;
  std::string category = "wall";
};

class Wall : public Entity {
 public:
  Wall(Services& app, std::string_view name, const Rect& area, const WorldWallOptions& options);

  const std::string_view wallName;

 private:
  bool staysWhenReaped() const override { return true; }
};

class Walls : public Group {
 public:
  Walls(Context& context, const WorldWallOptions& options);

  Handle<Wall> top;
  Handle<Wall> bottom;
  Handle<Wall> left;
  Handle<Wall> right;
};

}  // namespace jolo::trevik
