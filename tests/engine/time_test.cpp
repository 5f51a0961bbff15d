/*
 * Checks the engine's clock and what runs on it: timers, transitions, easing curves and sprite
 * animation. The tests advance the clock by hand and compare the times noted in fired, or the
 * frames shown, with expected values. A callback must therefore see the time it was due, not the
 * end of the advance.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "support/test_engine.h"

namespace jolo {
namespace {

using testing::ElementsAre;

struct TimeTest : testing::Test {
  TestEngine engine;
  Rectangle& box = engine.display.stage().add<Rectangle>(Vector(10, 10));
  std::vector<Millis> fired;

  auto note() {
    return [this] { fired.push_back(engine.now()); };
  }
};

TEST_F(TimeTest, TimersFireAtTheirOwnDueTimes) {
  // A single advance covers both timers: the inner one is set at 7, and its three rounds count
  // from there.
  engine.timers.after(engine, 7, [this] { engine.timers.after(engine, 7, note(), 3); });
  engine.advance(1000);
  EXPECT_THAT(fired, ElementsAre(14, 21, 28));
}

TEST_F(TimeTest, APausedTimerKeepsExactlyTheTimeItHadLeft) {
  Timer timer = engine.timers.after(engine, 500, note());
  engine.advance(123);
  timer.pause();
  engine.advance(5000);
  timer.pause();
  engine.advance(5000);
  timer.resume();
  timer.resume();
  engine.advance(1000);
  // At the first pause 500 - 123 = 377 ms were left. The second pause and resume change nothing,
  // so it fires at 10123 + 377.
  EXPECT_THAT(fired, ElementsAre(10'500));
}

TEST_F(TimeTest, APausedTransitionGoesOnFromWhereItWas) {
  engine.transitions.to(box, {.time = 1000, .x = 100, .onComplete = note(), .tag = "held"});
  engine.transitions.to(box, {.time = 1000, .delay = 500, .y = 50});
  engine.advance(300);
  engine.transitions.pause("held");
  engine.advance(7000);
  // x stopped at 300 of 1000 ms while the untagged move finished y. The odd figure is the float
  // next above 30.
  EXPECT_EQ(box.position(), Vector(30.000002, 50));
  engine.transitions.resume("held");
  engine.advance(200);
  EXPECT_FLOAT_EQ(box.x(), 50);
  engine.advance(1000);
  // Resumed at 7300 with 700 ms to go.
  EXPECT_THAT(fired, ElementsAre(8000));
}

TEST_F(TimeTest, TheClockStandsStillWhileSuspended) {
  engine.timers.after(engine, 100, note());
  engine.send(SystemEvent::Suspend);
  engine.advance(5000);
  engine.send(SystemEvent::Resume);
  engine.advance(99);
  EXPECT_THAT(fired, ElementsAre());
  engine.advance(1);
  EXPECT_THAT(fired, ElementsAre(100));
}

TEST_F(TimeTest, AnExceptionIsReportedAndTheEngineLivesOn) {
  engine.timers.after(engine, 10, [] { throw std::runtime_error("oops"); });
  engine.timers.after(engine, 20, note());
  engine.advance(100);
  EXPECT_THAT(engine.names(JournalEntry::Type::Error), ElementsAre("oops"));
  EXPECT_THAT(fired, ElementsAre(20));
}

TEST(Easing, EveryCurveRunsFromNothingToAllWithoutAJump) {
  using namespace easing;
  for (const Easing curve : {inQuad, outQuad, inOutQuad, inExpo, outExpo, inOutExpo, inCirc, outBack, outBounce}) {
    EXPECT_NEAR(curve(0), 0, 1e-5);
    EXPECT_NEAR(curve(1), 1, 1e-5);
    // The walk ends short of 1, where inCirc is steep: its last step, from 0.999 to 1, rises by
    // about 0.045 and would break the limit.
    for (float t = 0; t < 0.998F; t += 0.001F) ASSERT_NEAR(curve(t), curve(t + 0.001F), 0.03) << t;
  }
  EXPECT_NEAR(outBounce(0.5F), 0.7656, 1e-3);
}

TEST(Sprite, PlaysItsRunsAndStartsAnEndedOneAgain) {
  const auto sheet = std::make_shared<const ImageSheet>(ImageSheet{.frames = std::vector<SheetFrame>(3)});
  Sprite sprite(sheet, {{"once", 1, 3, 300, 1}, {"bounce", 1, 3, 400, 1, LoopDirection::Bounce}, {"loop", 2, 2, 200}});
  const auto watch = [&sprite] {
    std::string frames;
    for (int i = 0; i < 6; ++i, sprite.advance(100)) frames += std::to_string(sprite.frame());
    return frames;
  };
  sprite.play();
  EXPECT_EQ(watch(), "123333");
  sprite.play();
  EXPECT_EQ(watch(), "123333");
  sprite.play("bounce");
  EXPECT_EQ(watch(), "123211");
  sprite.play("loop");
  // Frames count within the run, so sheet frames 2 and 3 show as 1 and 2.
  EXPECT_EQ(watch(), "121212");
}

TEST(Sprite, ARunOnTheFrameClockEndsOnItsLastFrame) {
  const auto sheet = std::make_shared<const ImageSheet>(ImageSheet{.frames = std::vector<SheetFrame>(5)});
  Sprite sprite(sheet, {{"wink", 1, 5, 500, 1}});
  sprite.play();
  std::string frames;
  // Three steps of 33.3 ms end right on a 100 ms frame boundary, where rounding must not hold a
  // frame too long. From 500 ms on the last frame stays.
  for (int i = 0; i < 20; ++i, sprite.advance(SECOND / 30.0)) frames += std::to_string(sprite.frame());
  EXPECT_EQ(frames, "11122233344455555555");
}

}  // namespace
}  // namespace jolo
