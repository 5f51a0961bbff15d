/*
 * Turns a layout type and its options into one function from a context to a placement, and applies
 * the result to a body. The constructor works out the centre and sizes once and picks a builder,
 * whose closure keeps what updateOne will need at each call. Bodies are numbered from 1 in
 * context.index; the grid, anchor and Bezier layouts derive the place from that number, the circle
 * from the time alone. The random layouts draw a new place at each call from the app's generator,
 * held by reference, so it must outlive the behaviour.
 */
#include "trevik/world/behaviors/layout_behavior.h"

#include <stdexcept>

#include "base/math.h"
#include "base/random.h"
#include "trevik/core/context.h"
#include "trevik/paths/multi_bezier.h"

namespace jolo::trevik {
namespace {

constexpr Vector USUAL_SIZE{100, 100};

// Each side falls back by itself: a grid given only a width of 300 is 300 by 100.
Vector sizeOf(const LayoutOptions& options, Vector usual) {
  return {options.width.value_or(usual.x), options.height.value_or(usual.y)};
}

LayoutFunction grid(Vector centre, const LayoutOptions& options) {
  if (options.cols < 1 || options.rows < 1) throw std::invalid_argument("a grid needs a column and a row");
  const Vector size = sizeOf(options, USUAL_SIZE);
  const Vector cell = size.scaledBy({1.0 / options.cols, 1.0 / options.rows});
  // Places are cell middles. With 2 columns and 5 rows in 100 by 100, a cell is 50 by 20; index 7
  // has 6 before it, so it takes column 1, row 1, at the centre plus (25, -20). Higher indexes run
  // on into further columns.
  return [first = centre - size / 2 + cell / 2, cell, rows = options.rows](const BehaviorContext& context) {
    const int before = context.index - 1;
    return Placement{first + cell.scaledBy({before / rows, before % rows})};
  };
}

LayoutFunction scatter(Random& random, Vector centre, Vector size) {
  return [&random, centre, size](const BehaviorContext&) {
    return Placement{Vector{random.jittery(centre.x, size.x / 2), random.jittery(centre.y, size.y / 2)}};
  };
}

LayoutFunction randomEdge(Random& random, Vector centre, Vector area, const LayoutOptions& options) {
  if (options.edges.empty()) throw std::invalid_argument("an edge layout needs an edge");
  // The rectangle comes from the area alone, so cx and cy shift a body only along its edge.
  const Rect outside = Rect::at({}, area).grown(options.skirt);
  return [&random, outside, edges = options.edges,
          inside = scatter(random, centre, area * options.spread)](const BehaviorContext& context) {
    Vector place = *inside(context).position;
    switch (random.pick(edges)) {
      case Edge::Top: place.y = outside.top; break;
      case Edge::Bottom: place.y = outside.bottom; break;
      case Edge::Left: place.x = outside.left; break;
      case Edge::Right: place.x = outside.right; break;
    }
    return Placement{place};
  };
}

LayoutFunction circle(Vector centre, const LayoutOptions& options) {
  return [centre, radii = sizeOf(options, USUAL_SIZE), rate = options.rate](const BehaviorContext& context) {
    const double angle = context.time * rate;
    return Placement{centre + radii.scaledBy({std::cos(angle), std::sin(angle)})};
  };
}

LayoutFunction anchors(Vector centre, const LayoutOptions& options) {
  std::vector<Vector> points = options.points;
  if (options.reflect) std::ranges::reverse(points);
  return [centre, points](const BehaviorContext& context) {
    // With three points, index 4 gets an empty placement, which leaves the body as it is.
    const auto place = static_cast<size_t>(context.index - 1);
    return place < points.size() ? Placement{centre + points[place]} : Placement();
  };
}

LayoutFunction along(const Sampler& curve, double phase) {
  return [curve, phase](const BehaviorContext& context) {
    // Index 3 of 4 samples the curve at 0.5 plus the phase. The zero velocity stops the body
    // there, and the curve must give an angle with its samples.
    const PathSample sample = curve(static_cast<double>(context.index - 1) / curve.count() + phase);
    return Placement{sample.position, Vector(), *sample.angle * RAD2DEG};
  };
}

}  // namespace

LayoutBehavior::LayoutBehavior(Context& game, LayoutType type, const LayoutOptions& options) {
  const Vector centre = game.config.centre(options.cx, options.cy);
  const Vector area = game.config.size();
  switch (type) {
    case LayoutType::Grid: layout_ = grid(centre, options); break;
    case LayoutType::Random: layout_ = scatter(game.app.random, centre, sizeOf(options, area)); break;
    case LayoutType::RandomEdge: layout_ = randomEdge(game.app.random, centre, area, options); break;
    case LayoutType::Circle: layout_ = circle(centre, options); break;
    case LayoutType::Anchor:
      layout_ = anchors(centre, options);
      count_ = static_cast<int>(options.points.size());
      break;
    case LayoutType::Bezier:
      // This declaration has to stay in the last case, as a jump past it to a later label would
      // not compile.
      const Sampler curve = MultiBezier::curve(game, {.points = options.points,
                                                      .scale = options.scale,
                                                      .cx = centre.x,
                                                      .cy = centre.y,
                                                      .stepLength = options.step});
      layout_ = along(curve, options.phase);
      count_ = curve.count();
      break;
  }
}

void LayoutBehavior::updateOne(Entity& body, const BehaviorContext& context) {
  const auto [position, velocity, rotation] = layout_(context);
  if (position) body.setPosition(*position);
  if (velocity && body.body()) body.body()->setLinearVelocity(*velocity);
  if (rotation) body.setRotation(*rotation);
}

}  // namespace jolo::trevik
