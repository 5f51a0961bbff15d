/*
 * Checks when the physics world runs and what the touch cursor reports. The first test drives
 * Physics alone with a string of steps; the others share a fixture that lays out two sensor boxes,
 * adds a Cursor and collects its reports in order. In that fixture start() has to come before
 * tap(), and the waits place the checks before or after the end of a touch, which comes at about
 * 60 ms.
 */
#include "services/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/physics/cursor.h"
#include "support/child.h"

namespace jolo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PhysicsDepth, TheWorldRunsOnlyWhenEveryPauseIsAnswered) {
  // Each pause needs a start of its own, so "spps" stays still, and spare starts are not saved up,
  // so "sssp" does too. After two pauses, a stop or a reset leaves the world still but makes a
  // single start enough.
  const std::pair<std::string_view, bool> CASES[] = {
      {"s", true},     {"spps", false}, {"sppss", true}, {"sssp", false}, {"sx", true},
      {"sppx", false}, {"sppxs", true}, {"sppr", false}, {"spprs", true},
  };
  for (const auto& [steps, running] : CASES) {
    PhysicsWorld world;
    Physics physics(world);
    for (const char step : steps) {
      if (step == 's') physics.start();
      if (step == 'p') physics.pause();
      if (step == 'x') physics.stop();
      if (step == 'r') physics.reset();
    }
    EXPECT_EQ(world.isRunning(), running) << steps;
  }
}

// Two overlapping sensors on a wide screen, where design points and content units differ.
class Probe : public testing::Test {
 protected:
  // The boxes span x 80 to 120 and 100 to 140, so 110 lies in both. The later tap at 149 is 9 from
  // the second box and 29 from the first.
  static constexpr Vector ON_BOTH{110, 100};
  static constexpr Vector ON_NEITHER{300, 100};

  void start(bool multipleCollisions) {
    Services& app = child_.app();
    child_.wait(100);
    app.physics.setGravity({});
    app.physics.start();
    for (const float x : {100.F, 120.F}) {
      auto& box = layer_.add<Rectangle>(Rect::around({x, 100}, {40, 40}));
      app.physics.addBody(box, {.fixtures = {{.isSensor = true}}, .isSleepingAllowed = false});
    }
    layer_.add<Cursor>(app, CursorOptions{.multipleCollisions = multipleCollisions});
    // A miss is noted as 0, so misses and hits share one list and their order can be checked.
    app.controller.addEventListener<CursorNoCollision>(layer_, [this] { reports_.push_back(0); });
    app.controller.addEventListener<CursorCollision>(layer_, [this](const CursorCollision& met) {
      reports_.push_back(met.collisions.size());
      position_ = met.position;
    });
  }

  void tap(Vector point, Millis then) {
    child_.tap(child_.pixel(point));
    child_.wait(then);
  }

  Child child_{{.device = screenShapes()[1]}};
  Group& layer_ = child_.app().director.directorView().add<Group>();
  std::vector<size_t> reports_;  // how many bodies each names
  Vector position_;
};

TEST_F(Probe, ReportsAllThatItMetAtItsEnd) {
  start(true);
  tap(ON_BOTH, 59);
  EXPECT_THAT(reports_, IsEmpty());
  child_.wait(2);
  EXPECT_LT(position_.getDistanceTo(ON_BOTH), 0.01F);
  tap({149, 100}, 100);  // within its radius of one
  tap(ON_NEITHER, 100);
  EXPECT_THAT(reports_, ElementsAre(2, 1, 0));
}

TEST_F(Probe, ReportsOnlyTheFirstAtOnceInSingleMode) {
  start(false);
  tap(ON_BOTH, 40);
  EXPECT_THAT(reports_, ElementsAre(1));
  child_.wait(200);
  EXPECT_THAT(reports_, ElementsAre(1));
}

TEST_F(Probe, ASecondTouchEndsTheFirstAndLivesItsOwnTime) {
  start(true);
  tap(ON_NEITHER, 50);
  tap(ON_BOTH, 50);
  // The first touch has ended with 0. The second is 50 ms old and still silent, though 100 ms have
  // passed since the first; 20 ms later it reports both boxes.
  EXPECT_THAT(reports_, ElementsAre(0));
  child_.wait(20);
  EXPECT_THAT(reports_, ElementsAre(0, 2));
}

TEST_F(Probe, HearsNeitherATakenTouchNorAnyAfterItsRemoval) {
  start(true);
  layer_.add<Rectangle>(Rect::around(ON_NEITHER, {10, 10})).touch.connect(layer_, [](const auto&) { return true; });
  tap(ON_NEITHER, 100);
  tap(ON_BOTH, 40);
  // At 40 ms the touch has not been reported yet, so removing the cursor must silence that report
  // as well.
  layer_.clear();
  tap(ON_BOTH, 100);
  EXPECT_THAT(reports_, IsEmpty());
}

}  // namespace
}  // namespace jolo
