/*
 * Throws, drops and drags one ball of radius 36 and checks where the drawn object ends up.
 * Advancing the engine steps the bodies, and the tests read the ball's position, with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "support/test_engine.h"

namespace jolo {
namespace {

struct PhysicsTest : testing::Test {
  TestEngine engine;
  Circle& ball = engine.display.stage().add<Circle>(36);

  void SetUp() override { engine.physics.start(); }
  Body& embody(Vector position, float damping = 0) {
    ball.setPosition(position);
    return engine.physics.addBody(
        ball, {.fixtures = {{.friction = 0.6F, .bounce = 0.55F, .radius = 36}}, .linearDamping = damping});
  }
};

TEST_F(PhysicsTest, TheSongsThrowPeaksNearTheTopAndIsBackInThreeSeconds) {
  engine.physics.setGravity({0, 10});
  embody({80, 370}).applyLinearImpulse({0, -70});
  float peak = ball.y();
  // The ball starts at 370, already past 356, so the check must come after the first step.
  do {
    engine.advance(engine.frameTime());
    peak = std::min(peak, ball.y());
  } while (ball.y() < 356);
  EXPECT_NEAR(peak, 19, 1);
  EXPECT_NEAR(engine.now(), 3000, 70);
}

TEST_F(PhysicsTest, ASpellingBallNearItsHoleIsDrawnInWithinASecond) {
  constexpr Vector HOLE{240, 275};
  engine.physics.setGravity({0, -5});
  Body& body = embody(HOLE - Vector(0, 105), 0.5F);
  while (engine.now() < SECOND && ball.position().getDistanceTo(HOLE) >= 30) {
    Vector pull = HOLE - ball.position();
    // The pull grows as the distance shrinks: 18000 / 105² is 1.6 at the start, and at 30 it would
    // be 20.
    pull.setLength(18000 / pull.getSquareLength());
    body.applyLinearImpulse(pull);
    engine.advance(engine.frameTime());
  }
  EXPECT_LT(engine.now(), SECOND);
}

TEST_F(PhysicsTest, ABodyLivesAboutItsObjectsCentreAndFollowsTheObject) {
  auto& floor = engine.display.stage().add<Rectangle>(Vector(400, 50));
  // The floor spans 0 to 400 from its top left corner. A body centred on that corner would end at
  // 200 and miss the ball at 350.
  floor.setAnchor({0, 0});
  engine.physics.addBody(floor, {.type = BodyType::Static});
  floor.setY(200);
  float hardest = 0;
  engine.physics.postCollision.connect(engine, [&](const auto& event) { hardest = std::max(hardest, event.force); });
  const float mass = embody({350, 14}).mass();
  engine.advance(10 * SECOND);

  EXPECT_NEAR(ball.y(), 200 - 36, 1);
  const float landingSpeed = std::sqrt(2 * 9.8F * 150 / 30);
  // Falling 150 units at 30 to the metre gives 9.9 m/s. A bounce of 0.55 sends the ball back, so
  // the impulse is mass * speed * (1 + 0.55).
  EXPECT_NEAR(hardest, mass * landingSpeed * 1.55F, 4);
}

TEST_F(PhysicsTest, ATouchJointCarriesItsBodyUntilItIsRemoved) {
  const auto joint = embody({100, 100}).addTouchJoint({100, 100});
  joint->setTarget({300, 50});
  engine.advance(SECOND);
  EXPECT_LT(ball.position().getDistanceTo({300, 50}), 2);
  joint->remove();
  engine.advance(SECOND);
  EXPECT_GT(ball.y(), 150);
}

TEST_F(PhysicsTest, AFixtureWithoutAnAreaIsRefused) {
  // The three points lie on one line. Advancing afterwards shows that no half-made body is left.
  EXPECT_THROW(engine.physics.addBody(ball, {.fixtures = {{.shape = {{0, 0}, {5, 5}, {10, 10}}}}}),
               std::invalid_argument);
  engine.advance(100);
  EXPECT_FALSE(Body::of(ball));
}

}  // namespace
}  // namespace jolo
