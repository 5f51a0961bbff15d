#include <gtest/gtest.h>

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

  Group& layer = app().director.directorView().add<Group>();
};

TEST(ParallaxBackdrop, NearerLayersMoveFasterAndANewScrollTakesOver) {
  Stage stage;
  auto& backdrop = stage.layer.add<ParallaxBackdrop>(stage.app());
  backdrop.set(1);
  stage.wait(Child::FRAME + 1);
  for (size_t depth = 0; depth < 5; ++depth) EXPECT_EQ(backdrop.child(depth).x(), -120.F * static_cast<float>(depth));

  std::string arrivals;
  backdrop.to(4, 2000, [&] { arrivals += "4"; });
  stage.wait(1000);
  backdrop.to(2, 2000, [&] { arrivals += "2"; });
  stage.wait(2100);
  EXPECT_EQ(arrivals, "2");
  EXPECT_EQ(backdrop.child(4).x(), -960);
}

TEST(ParallaxBackdrop, LeavesNoGapOnAnyPageOrScreen) {
  for (const DeviceInfo& device : screenShapes()) {
    Stage stage({.device = device});
    stage.layer.add<Rectangle>(Rect{0, 0, 480, 360}, Color{1, 0, 1});
    auto& backdrop = stage.layer.add<ParallaxBackdrop>(stage.app());
    for (const auto& [page, y] : {std::pair(0, 0.F), std::pair(3, 0.F), std::pair(6, -60.F)}) {
      backdrop.set(page);
      backdrop.setY(y);
      stage.wait(100);
      const std::vector<std::uint8_t> pixels = stage.picture().pixels;
      int gaps = 0;
      for (size_t i = 0; i < pixels.size(); i += 4)
        gaps += pixels[i] > 240 && pixels[i + 1] < 20 && pixels[i + 2] > 240;
      EXPECT_EQ(gaps, 0) << device.screenWidth << ", page " << page;
    }
  }
}

TEST(Walls, StopABallOnlyOnTheirSidesAndNotAsSensors) {
  using enum WallsOptions::Side;
  const std::pair<WallsOptions, bool> CASES[] = {
      {{}, true}, {{.sides = {Top, Left, Right}}, false}, {{.isSensor = true}, false}};
  for (const auto& [options, caught] : CASES) {
    Stage stage;
    stage.layer.add<Walls>(stage.app(), options);
    auto& ball = stage.layer.add(std::make_unique<Circle>(10.F), {240, 160});
    stage.app().physics.addBody(ball, {.fixtures = {{.bounce = 0, .radius = 10}}});
    stage.app().physics.start();
    stage.wait(2 * SECOND);
    EXPECT_EQ(std::abs(ball.y() - 310) < 1, caught);
  }
}

}  // namespace
}  // namespace jolo
