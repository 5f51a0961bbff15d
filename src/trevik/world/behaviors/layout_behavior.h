// Puts bodies in their places: every frame for a host, or one at a time for a spawner.
#pragma once

#include "trevik/world/behaviors/behavior.h"

namespace jolo::trevik {

enum class LayoutType { Grid, Random, RandomEdge, Circle, Anchor, Bezier };
enum class Edge { Top, Bottom, Left, Right };

struct LayoutOptions {
  std::optional<float> cx;
  std::optional<float> cy;
  // A grid's size and a circle's radii, 100 by default; a random layout's area, by default the play area.
  std::optional<float> width;
  std::optional<float> height;
  // Grid: it fills column by column.
  int cols = 1;
  int rows = 1;
  // RandomEdge
  float skirt = 50;  // how far outside
  std::vector<Edge> edges{Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};
  float spread = 1;  // the share of the edge that is used
  // Circle
  double rate = 1;  // radians per millisecond
  // Anchor and Bezier
  std::vector<Vector> points;
  bool reflect = false;  // the anchors in reverse order
  double phase = 0;
  float scale = 1;
  float step = 10;
};

// What is not given stays as it is.
struct Placement {
  std::optional<Vector> position;
  std::optional<Vector> velocity;
  std::optional<float> rotation;
};

using LayoutFunction = std::function<Placement(const BehaviorContext&)>;
using LayoutFactory = std::function<LayoutFunction(const LayoutOptions&)>;

class LayoutBehavior : public Behavior {
 public:
  LayoutBehavior(Context& game, LayoutType type, const LayoutOptions& options);
  explicit LayoutBehavior(LayoutFunction layout) : layout_(std::move(layout)) {}

  void updateOne(Entity& body, const BehaviorContext& context) override;
  // The number of places of an anchor or Bezier layout.
  std::optional<int> count() const { return count_; }

 private:
  LayoutFunction layout_;
  std::optional<int> count_;
};

}  // namespace jolo::trevik
