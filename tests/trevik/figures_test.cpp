/*
 * Checks the arithmetic behind paths, forces, layouts, slingshots and frame names by calling it
 * directly, mostly from tables of cases. The fixture's open game supplies the config and world
 * they need, but no round is started, so the field holds only what a test puts there. Most
 * expected positions are offsets from the middle of the field.
 */
#include "base/math.h"
#include "trevik/ball_game.h"
#include "trevik/paths/multi_anchor.h"
#include "trevik/paths/multi_bezier.h"
#include "trevik/world/entities/slingshot.h"

namespace jolo::trevik {
namespace {

using FiguresTest = BallGameTest;
// The middle of a field of 480 by 320.
constexpr Vector CENTRE{240, 160};
const std::vector<Vector> CORNER{{0, 0}, {10, 0}, {10, 10}};
const std::vector<Vector> STRAIGHT{{0, 0}, {30, 0}, {70, 0}, {100, 0}};

TEST_F(FiguresTest, Anchors) {
  const std::vector<Vector> loop{{0, 0}, {10, 0}, {10, 10}, {0, 0}};
  // The whole part of `t` is dropped and the rest picks one of the points: 7.5 leaves 0.5, and 0.5
  // of 3 points is index 1. A negative `t` counts from the far end, so -0.1 gives the last point
  // and calls it the start. A loop's repeated last point is not counted, so 0.99 gives (10, 10),
  // and a loop has neither start nor end. Reflection mirrors x, and a single point is both start
  // and end.
  const std::tuple<PathOptions, double, Vector, bool, bool> cases[] = {
      {{CORNER}, 0, {0, 0}, true, false},
      {{CORNER}, 0.7, {10, 10}, false, true},
      {{CORNER}, -0.1, {10, 10}, true, false},
      {{CORNER}, -0.9, {0, 0}, false, true},
      {{CORNER}, 7.5, {10, 0}, false, false},
      {{loop}, 0, {0, 0}, false, false},
      {{loop}, 0.99, {10, 10}, false, false},
      {{.points = {{5, 3}}, .scale = 2, .reflect = true}, 0, {-10, 6}, true, true},
  };
  for (const auto& [options, t, offset, atStart, atEnd] : cases) {
    const PathSample sample = MultiAnchor::curve(game(), options)(t);
    EXPECT_TRUE(near(sample.position, CENTRE + offset)) << t;
    EXPECT_EQ(std::pair(sample.atStart, sample.atEnd), std::pair(atStart, atEnd)) << t;
  }
  EXPECT_THROW(MultiAnchor::curve(game(), {}), std::invalid_argument);
}

TEST_F(FiguresTest, Curves) {
  std::vector<Vector> points = STRAIGHT;
  add(points, std::vector<Vector>{{105, 0}, {110, 0}, {120, 0}});  // shorter than a step
  const Sampler curve = MultiBezier::curve(game(), {.points = points, .stepLength = 30});
  // The first curve is 100 long and holds three whole steps of 30, which are stretched to 33.3
  // each. The short second curve adds none.
  ASSERT_EQ(curve.count(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(near(curve(k / 3.0).position, CENTRE + Vector(33.3 * (k + 1), 0), 4));
    // Angles are measured from straight up, so a path to the right has a quarter turn.
    EXPECT_NEAR(*curve(k / 3.0).angle, pi / 2, 1e-4);
  }
  // Three points do not make a cubic curve, a step of 200 is longer than the whole path, and the
  // last case gives no step length.
  for (const PathOptions& unfit :
       {PathOptions{.points = CORNER, .stepLength = 1}, {.points = STRAIGHT, .stepLength = 200}, {STRAIGHT}}) {
    EXPECT_THROW(MultiBezier::curve(game(), unfit), std::invalid_argument);
  }
}

TEST_F(FiguresTest, Forces) {
  using enum ForceType;
  const Vector right = CENTRE + Vector(50, 0);
  // Each body moves at (10, -5), and the 2 passed with it multiplies a scaled force: -100 becomes
  // a push of 200, and the default 0.2 becomes 0.4. Retard is -0.2 times the velocity, which gives
  // (-2, 1). The end zone is 40 deep, so x = 440 is just outside it and yields no force at all,
  // which differs from a force of zero.
  const std::tuple<ForceType, ForceOptions, Vector, std::optional<Vector>> cases[] = {
      {RadialGravity, {}, right, Vector(-0.2, 0)},
      {RadialGravity, {.force = -100, .scaled = true}, right, Vector(200, 0)},
      {Orbit, {.direction = ForceOptions::Direction::Clockwise}, right, Vector(0, 0.2)},
      {Orbit, {}, right, Vector(0, -0.2)},
      {Linear, {}, right, Vector(0, 0.2)},
      {Linear, {.scaled = true, .angle = 90}, right, Vector(-0.4, 0)},
      {Retard, {}, right, Vector(-2, 1)},
      {AvoidEndZone, {}, {450, 0}, Vector(6, 0)},
      {AvoidEndZone, {}, {20, 0}, Vector(-6, 0)},
      {AvoidEndZone, {}, {440, 0}, std::nullopt},
  };
  for (int row = 0; const auto& [type, options, position, expected] : cases) {
    const auto force = forceLaw(world(), type, options)({position, {10, -5}, 2});
    EXPECT_EQ(force.has_value(), expected.has_value()) << row;
    EXPECT_TRUE(near(force.value_or(Vector()), expected.value_or(Vector()))) << row;
    ++row;
  }
  // At a distance of 50 the pull is 200 / 50², or 0.08.
  EXPECT_TRUE(near(*inverseSquareLaw(world(), {})({right}), {-0.08, 0}));
}

TEST_F(FiguresTest, Layouts) {
  using enum LayoutType;
  const LayoutOptions grid{.width = 300, .cols = 3, .rows = 2};
  // An offset that no other row expects, so a body still there was left alone by its layout.
  const Vector unmoved{-1, -1};
  // Indices start at 1, and a grid fills its columns downwards: 1 and 2 share the first, 3 opens
  // the second, and 7 goes on past the last at x = 200. The circle turns by pi / 200 for 100 ms, a
  // quarter turn. Reflected anchors are taken from the far end, and index 4 of three points moves
  // nothing. The left edge lies at -240, and the default skirt puts the body 50 beyond it.
  const std::tuple<LayoutType, LayoutOptions, int, Vector> cases[] = {
      {Grid, grid, 1, {-100, -25}},
      {Grid, grid, 2, {-100, 25}},
      {Grid, grid, 3, {0, -25}},
      {Grid, grid, 7, {200, -25}},
      {Circle, {.height = 40, .rate = pi / 200}, 1, {0, 40}},
      {Anchor, {.points = CORNER, .reflect = true}, 1, {10, 10}},
      {Anchor, {.points = CORNER}, 4, unmoved},
      {Bezier, {.points = STRAIGHT, .step = 50}, 1, {50, 0}},
      {RandomEdge, {.edges = {Edge::Left}, .spread = 0}, 1, {-290, 0}},
      {RandomEdge, {.skirt = 5, .edges = {Edge::Bottom}, .spread = 0}, 1, {0, 165}},
      {Random, {.cx = 250, .width = 0, .height = 0}, 1, {10, 0}},
  };
  Entity& body = put("crate", {});
  for (int row = 0; const auto& [type, options, index, offset] : cases) {
    // The rows share one body, so each starts by putting it back; its rotation is not reset.
    body.setPosition(CENTRE + unmoved);
    arena().createLayout(type, options)->updateOne(body, {.time = 100, .index = index});
    EXPECT_TRUE(near(body.position(), CENTRE + offset)) << row;
    ++row;
  }
  EXPECT_NEAR(body.rotation(), 90, 0.01);
}

TEST_F(FiguresTest, PathFunctions) {
  using enum PathType;
  // Index 2 of 4 is a quarter of the way round, and index 2 of 3 is the second anchor. The
  // Lissajous rate works in radians: 60 * pi a minute for one second is pi, the far left of the
  // figure.
  const std::tuple<PathType, PathBehaviorOptions, BehaviorContext, Vector> cases[] = {
      {Lissajous, {.count = 4}, {.index = 2}, {0, 100}},
      {Lissajous, {.rpm = 60 * pi}, {.time = 1000}, {-80, 0}},
      {SinLine, {.count = 4}, {.index = 2}, {80, -12.5}},
      {Anchor, {.count = 3, .points = CORNER}, {.index = 2}, {10, 0}},
      {Anchor, {.rate = 0.001, .phase = 0.5, .points = CORNER}, {.time = 900, .timeOffset = 200}, {10, 10}},
  };
  for (const auto& [type, options, context, offset] : cases)
    EXPECT_TRUE(near(pathFunction(game(), type, options)(context)->position, CENTRE + offset));
  EXPECT_TRUE(near(wave(game().config)(1)(50), {240, 0}));
}

TEST_F(FiguresTest, SlingshotAndTurning) {
  const GameProps& props = world().data.tables.props.game;
  const BallRecord ball{.minForce = 30, .maxForce = 100};
  // A pull of length 100 is cut to 50 with its direction kept. Player 1's pull must lean at least
  // 0.1 radians to the left of vertical and player 2's as far to the right; one that does not is
  // turned there at the same length.
  EXPECT_TRUE(near(constrainPull({-60, 80}, 1, props), {-30, 40}));
  EXPECT_TRUE(near(constrainPull({0, -20}, 1, props), Vector(-std::sin(0.1), -std::cos(0.1)) * 20));
  EXPECT_TRUE(near(constrainPull({-3, 4}, 2, props), Vector(std::sin(0.1), std::cos(0.1)) * 5));
  EXPECT_TRUE(near(constrainPull({20, 5}, 2, props), {20, 5}));
  // Force grows with the pull, 50 giving the full 100. A pull of 10 would give 20 and is raised to
  // the least force of 30.
  for (const auto& [pull, force] : {std::pair{50, 100}, {25, 50}, {10, 30}})
    EXPECT_TRUE(near(*launchForce({-pull, 0}, ball, props), {force, 0}));
  // Turns a quarter of the shorter way round: from 350 to 10 is 20 degrees across zero, so 5 are
  // added.
  EXPECT_FLOAT_EQ(turnTowards(350, 10, 4), 355);
  EXPECT_FLOAT_EQ(turnTowards(2, 350, 4), 359);
}

TEST_F(FiguresTest, RowsShapesAndLetters) {
  const BodyRecord rock{.spriteName = "rock", .variations = 3, .health = 3, .explodeFrames = 8};
  EXPECT_EQ(frameNameOf(rock, 2), "rockB_0001");
  std::string runs;
  for (const Sequence& run : sequencesOf(rock))
    runs += fmt::format("{} {}+{}x{} ", run.name, run.start, run.count, run.loopCount);
  // Health 3 gives one whole frame and two cracked ones, so the explosion starts at frame 4.
  EXPECT_EQ(runs, "normal 1+1x0 crack1 2+1x0 crack2 3+1x0 explode 4+4x1 ");

  // Shapes that cannot be parsed still yield a fixture for whatever name is asked.
  EXPECT_TRUE(near(ShapeProxy("{broken").get("any").at(0).shape.at(0), {-10, -10}));
  const Fixture disc = ShapeProxy(R"({"disc": [{"radius": 8, "isSensor": true, "density": 9}]})").get("disc").at(0);
  EXPECT_EQ(std::tuple(disc.radius, disc.isSensor, disc.density), std::tuple(4.F, true, 1.F));

  const CompositeDef def{
      .layers = {{.letter = "{letter}", .shape = "crate", .sheet = "world", .scale = 0.5F, .rotation = 180}}};
  const auto letter =
      world().composites.create(def, {.letter = "g", .content = Item::Content::Alphabet}, {.noShape = true});
  EXPECT_TRUE(near(letter->child(0).position(), {0, 7.5}));
  // The layer names a shape, but `noShape` keeps the letter from getting a body.
  EXPECT_EQ(Body::of(*letter), nullptr);
}

}  // namespace

}  // namespace jolo::trevik
