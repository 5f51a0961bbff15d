/*
 * Drives scene changes, pauses, the throttle, the history and physics through a simulated child
 * and checks them to the millisecond. Scenes a and b write their start, their first second and
 * their end into one string, so one comparison shows both what ran and in which order. Tests move
 * time on with wait, which makes the sums in those waits part of what is checked.
 */
#include <gmock/gmock.h>

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/flow/command_queue.h"
#include "services/flow/command_throttle.h"
#include "services/flow/director.h"
#include "services/flow/history.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/physics/physics.h"
#include "support/child.h"

namespace jolo {
namespace {

using testing::ElementsAre;

// Writes its life into a log.
class LoggedScene : public Scene {
 public:
  // The timer is given the scene as its owner and must go with it, because its callback holds this
  // and would otherwise write through a dead object.
  LoggedScene(Services& app, std::string& log, std::string name) : Scene(app), log_(log), name_(std::move(name)) {
    log_ += "+" + name_;
    app.timers.after(*this, SECOND, [this] { log_ += "!" + name_; });
  }
  ~LoggedScene() override { log_ += "-" + name_; }

 private:
  std::string& log_;
  std::string name_;
};

struct FlowTest : testing::Test {
  // Stands before child because members are destroyed in reverse: a scene that lives until child
  // goes still has a log to write to.
  std::string log;
  Child child;
  Services& app = child.app();

  FlowTest() {
    child.goToLesson();
    for (const std::string name : {"a", "b"}) {
      app.director.addScene(name,
                            [this, name](const SceneParams&) { return std::make_unique<LoggedScene>(app, log, name); });
    }
  }

  auto write(std::string text) {
    return [this, text] { log += text; };
  }
};

TEST_F(FlowTest, TheDirectorSwapsBehindItsFadeAndDropsRequestsMeanwhile) {
  EXPECT_TRUE(app.director.changeScene("a"));
  // The swap comes 150 ms after the request. At 149 the dark is opaque but nothing is built, so
  // the request for b is answered with true and still dropped: "+b" never follows.
  child.wait(149);
  EXPECT_TRUE(app.director.changeScene("b"));
  EXPECT_EQ(child.objects().back().name, "images/fullscreen_pattern_dark.png");
  EXPECT_EQ(child.objects().back().alpha, 1);
  EXPECT_EQ(log, "");
  child.wait(1);
  EXPECT_EQ(log, "+a");
  child.wait(151);
  EXPECT_TRUE(child.objects().empty());

  app.director.changeScene("a");
  // The first a is replaced about 300 ms after it was built, before its one-second timer is due,
  // so the single "!a" belongs to the second.
  child.wait(2000);
  EXPECT_EQ(log, "+a-a+a!a") << "the old scene goes first, and its timer with it";
}

// As a window says while a picture is still on its way to the card; these never arrive unless the test says so.
TEST_F(FlowTest, ANewSceneStartsWhenItIsSeenAndTheDarkWaitsTwoSecondsAtMostForItsPictures) {
  Engine& engine = child.engine();
  auto& button = engine.display.stage().add<Rectangle>(Rect::at({}, app.system.size()));
  button.setHitTestable(true);
  button.touch.connect(button, [&](const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) log += "t";
    return true;
  });
  const auto tap = [&] { child.tap(child.pixel(app.system.centre())); };

  engine.textures.setUploading(true);
  app.director.changeScene("a");
  child.wait(150);
  const Millis built = engine.now();
  // Stops 10 ms short of the two-second limit. The tap is swallowed by the dark, so no "t" is
  // logged. The next wait uses up those 10 ms, starts the scene's clock and ends 1 ms before its
  // timer.
  child.wait(1990);
  tap();
  EXPECT_EQ(engine.now(), built) << "the scene's clock stands behind the dark";
  EXPECT_EQ(child.objects().back().name, "images/fullscreen_pattern_dark.png");
  EXPECT_EQ(child.objects().back().alpha, 1);
  child.wait(10 + 999);
  EXPECT_EQ(log, "+a") << "its first second is seen";
  child.wait(1);
  tap();
  EXPECT_EQ(log, "+a!at");
  EXPECT_FALSE(child.sees("fullscreen_pattern_dark"));

  app.director.changeScene("b");
  // If the 300 ms behind the dark counted, b's timer would fire 700 ms after the upload ends,
  // inside the next 999.
  child.wait(150 + 300);
  engine.textures.setUploading(false);
  child.wait(999);
  EXPECT_EQ(log, "+a!at-a+b") << "the time until the pictures were up is not the scene's";
  child.wait(1);
  EXPECT_EQ(log, "+a!at-a+b!b");
}

TEST_F(FlowTest, ASceneThatDoesNotExistIsRefusedBeforeTheFade) {
  EXPECT_FALSE(app.director.changeScene("nowhere"));
  child.wait(100);
  EXPECT_NE(child.objects().back().name, "images/fullscreen_pattern_dark.png");
  app.director.changeScene("a", {.first = true});
  child.wait(0);
  EXPECT_EQ(log, "+a");
}

TEST_F(FlowTest, ANewSceneStartsUnpausedAndTheLessonScreenRemembersItsLesson) {
  app.controller.pause();
  app.controller.exit();
  child.changeScene("a");
  child.wait(200);
  EXPECT_FALSE(app.controller.paused() || app.controller.exiting());
  child.changeScene(LESSON_SCENE);
  EXPECT_TRUE(child.waitToSee("animals_icon_"));
}

TEST(Director, ASceneThatFailsToBuildLeadsBackToTheLesson) {
  Simulator simulator;
  simulator.wait(3000);
  simulator.app().director.addScene(
      "bad", [](const SceneParams&) -> std::unique_ptr<Scene> { throw std::runtime_error("bad"); });
  simulator.changeScene("bad");
  simulator.wait(500);
  EXPECT_TRUE(simulator.hadError());
  EXPECT_EQ(simulator.scene(), LESSON_SCENE);
}

TEST(Director, ALessonScreenThatFailsToBuildLeavesAPlainScreenAndTheWayOn) {
  Simulator simulator;
  simulator.wait(3000);
  Director& director = simulator.app().director;
  // Adding a name again replaces its builder, so the lesson, the way back from a failed scene, now
  // fails too.
  director.addScene(std::string(LESSON_SCENE),
                    [](const SceneParams&) -> std::unique_ptr<Scene> { throw std::runtime_error("bad"); });
  simulator.changeScene(LESSON_SCENE, "animals");
  simulator.wait(500);
  EXPECT_TRUE(simulator.hadError());
  const auto objects = simulator.objects();
  ASSERT_EQ(objects.size(), 1U);
  EXPECT_EQ(objects[0].name, "images/fullscreen_pattern_dark.png");
  EXPECT_EQ(objects[0].box, Rect::at({}, simulator.engine().screen.pixelSize));

  std::string log;
  director.addScene("a", [&](const SceneParams&) { return std::make_unique<LoggedScene>(simulator.app(), log, "a"); });
  simulator.changeScene("a");
  simulator.wait(500);
  EXPECT_EQ(log, "+a");
}

TEST_F(FlowTest, APauseHoldsEveryGameTimerTweenAndFrameAndNothingElse) {
  auto& box = child.engine().display.stage().add<Rectangle>(Vector(1, 1));
  int frames = 0;
  app.controller.addEventListener<EnterFrame>(child, [&] { ++frames; });
  app.trigger.create(child, 100, write("t"));
  app.tween.create(box, {.time = 200, .x = 10, .onComplete = write("w")});
  // The first command runs at the push, and its 300 ms hold back the second. Removing a trigger
  // runs its callback at once, so "r" follows "1" even though the game is about to pause.
  app.queue.push(child, write("1"), 300);
  app.queue.push(child, write("2"));
  app.trigger.remove(app.trigger.create(child, 100, write("r")));
  app.timers.after(child, 200, write("p"));

  // Pauses are counted: two pauses and one resume leave one standing, and only the plain timer
  // adds its "p".
  app.controller.pause();
  app.controller.pause();
  app.controller.resume();
  child.wait(5000);
  EXPECT_EQ(log, "1rp");
  EXPECT_EQ(frames, 0);
  app.controller.resume();
  child.wait(1000);
  EXPECT_EQ(log, "1rptw2");
  EXPECT_EQ(frames, 30);
}

TEST_F(FlowTest, AReplayCancelsBeforeItAnnouncesOnTheHubAndThenOnTheBus) {
  app.trigger.create(child, 100, write("old"));
  app.controller.onAction(child, Action::Resume, write("resume"));
  // "new" survives because replay cancels waiting triggers before it announces; "old" is already
  // gone. That "new" runs also shows the pause lifted, though no Resume is announced.
  app.controller.onAction(child, Action::Replay, [&] { app.trigger.create(child, 100, write("new")), log += "hub "; });
  EXPECT_TRUE(app.bus.addListener<FlowMessage>(
      child, [&](FlowMessage message) { log += message == FlowMessage::GameReplay ? "bus " : ""; }));
  EXPECT_FALSE(app.bus.addListener<FlowMessage>(child, [](FlowMessage) { FAIL(); }));
  app.controller.pause();
  app.controller.replay();
  child.wait(1000);
  EXPECT_EQ(log, "hub bus new");
}

TEST_F(FlowTest, TheThrottleLetsAnInsistentChildThroughSooner) {
  std::vector<Millis> passed;
  const Millis start = child.now();
  // Pushes fall every 70 ms from 0 to 1050. Counted from 0, numbers 0, 8 and 13 pass, at 0, 560
  // and 910 ms, so the gap shrinks from 560 to 350; the others are dropped.
  for (int push = 0; push < 16; ++push, child.wait(70))
    app.throttle.push([&] { passed.push_back(child.now() - start); });
  EXPECT_THAT(passed, ElementsAre(testing::DoubleNear(0, 1), testing::DoubleNear(560, 1), testing::DoubleNear(910, 1)));
}

TEST_F(FlowTest, TheHistoryKeepsItsFirstScene) {
  app.history.push("a", {}, History::Change::Suppress);
  app.history.push("b");
  for (int step = 0; step < 2; ++step) {
    child.wait(200);
    // The first pop returns to a. The second finds nothing before a, keeps it and builds it anew.
    // Each wait outlasts the 150 ms to the swap, or the pop would be dropped.
    app.history.pop();
  }
  child.wait(200);
  EXPECT_EQ(log, "+b-b+a-a+a");
}

TEST_F(FlowTest, PhysicsRunsOnlyWhenEveryPauseIsAnswered) {
  const PhysicsWorld& world = child.engine().physics;
  app.physics.start();
  // A stop leaves the world running, while pauses add up: after two of them the first start still
  // leaves one open.
  app.physics.stop();
  EXPECT_TRUE(world.isRunning());
  app.physics.pause();
  app.physics.pause();
  app.physics.start();
  EXPECT_FALSE(world.isRunning());
  app.physics.start();
  EXPECT_TRUE(world.isRunning());
}

}  // namespace
}  // namespace jolo
