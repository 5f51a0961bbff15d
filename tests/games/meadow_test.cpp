/*
 * Puts the parallax backdrop and the walls on a layer over a running app and measures where things
 * come to rest. Stage adds that layer to the director's view, so whatever a test puts on it is
 * moved by the app's own frames during each wait. The backdrop is judged by the positions and
 * bounds of its children, the walls by where a falling ball ends up.
 */
#include <gtest/gtest.h>

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "games/parallax_backdrop.h"
#include "games/walls.h"
#include "services/flow/director.h"
#include "services/physics/physics.h"
#include "support/child.h"

namespace jolo {
namespace {

// A layer over the lesson screen.
class Stage : public Child {
 public:
  explicit Stage(Platform platform = {}) : Child(std::move(platform)) { goToLesson(); }

  // Added before the constructor's body opens the lesson screen. It hangs from the director's view
  // and not from a scene, so changing scenes leaves it in place. The view owns it.
  Group& layer = app().director.directorView().add<Group>();
};

TEST(ParallaxBackdrop, NearerLayersMoveFasterAndANewScrollTakesOver) {
  Stage stage;
  auto& backdrop = stage.layer.add<ParallaxBackdrop>(stage.app());
  backdrop.set(1);
  stage.wait(Child::FRAME + 1);
  // On page 1 each layer has moved 120 further than the one behind it: 0, -120, -240, -360 and
  // -480.
  for (size_t depth = 0; depth < 5; ++depth) EXPECT_EQ(backdrop.child(depth).x(), -120.F * static_cast<float>(depth));

  std::string arrivals;
  backdrop.to(4, 2000, [&] { arrivals += "4"; });
  stage.wait(1000);
  // Comes halfway through the first scroll, whose callback must then never run: the text ends as
  // "2" and not "42".
  backdrop.to(2, 2000, [&] { arrivals += "2"; });
  stage.wait(2100);
  EXPECT_EQ(arrivals, "2");
  // Depth 4 on page 2 gives -120 * 4 * 2 = -960.
  EXPECT_EQ(backdrop.child(4).x(), -960);
}

TEST(ParallaxBackdrop, LeavesNoGapOnAnyPageOrScreen) {
  for (const DeviceInfo& device : screenShapes()) {
    Stage stage({.device = device});
    auto& backdrop = stage.layer.add<ParallaxBackdrop>(stage.app());
    for (const auto& [page, y] : {std::pair(0, 0.F), std::pair(3, 0.F), std::pair(6, -60.F)}) {
      backdrop.set(page);
      backdrop.setY(y);
      stage.wait(100);
      const Rect screen = Rect::at({}, stage.app().system.size());
      const Rect sky = backdrop.transform().apply(backdrop.child(0).bounds());
      const auto& ground = dynamic_cast<Group&>(backdrop.child(2));
      // The grass lies one group deeper than the sky, so both transforms are needed to bring it to
      // screen coordinates.
      const Rect grass = (backdrop.transform() * ground.transform()).apply(ground.child(0).bounds());
      SCOPED_TRACE(testing::Message() << device.screenWidth << ", page " << page);
      // Two opposite corners are enough to show that a rectangle is covered. The sky has to reach
      // down to the top of the grass, and the grass to both lower corners.
      EXPECT_TRUE(sky.contains(screen.topLeft()) && sky.contains({screen.right, grass.top}));
      EXPECT_TRUE(grass.contains({0, screen.bottom}) && grass.contains(screen.size()));
    }
  }
}

TEST(Walls, StopABallOnlyOnTheirSidesAndNotAsSensors) {
  using enum WallsOptions::Side;
  // The second case leaves out the bottom, and the third keeps all sides but as sensors, which in
  // physics notice a contact without stopping it.
  const std::pair<WallsOptions, bool> CASES[] = {
      {{}, true}, {{.sides = {Top, Left, Right}}, false}, {{.isSensor = true}, false}};
  for (const auto& [options, caught] : CASES) {
    Stage stage;
    stage.layer.add<Walls>(stage.app(), options);
    auto& ball = stage.layer.add(std::make_unique<Circle>(10.F), {240, 160});
    stage.app().physics.addBody(ball, {.fixtures = {{.bounce = 0, .radius = 10}}});
    stage.app().physics.start();
    stage.wait(2 * SECOND);
    // A ball of radius 10 resting on a floor at 320 has its centre at 310. One that falls through
    // is far below by now.
    EXPECT_EQ(std::abs(ball.y() - 310) < 1, caught);
  }
}

}  // namespace
}  // namespace jolo
