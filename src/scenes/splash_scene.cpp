/*
 * Shows the logo and version over a framed background, then hands over to the start scene that the
 * product names.
 */
#include "scenes/splash_scene.h"

#include "config/layout.h"
#include "config/product.h"
#include "engine/time/timers.h"
#include "services/flow/director.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis SPLASH_TIME = 2500;

}  // namespace

SplashScene::SplashScene(Services& app) : FramedScene(app) {
  addFullFrameImage(*this, "images/fullscreen_pattern_dark.png");
  addFullFrameImage(*this, "images/panel/full_panel_landscape.png");
  add(app.images.create("art/brand/logos/" + app.product.logoPrefix + "_540.png", {270, 142}),
      frame().centre() - Vector(11, 20));
  addVersionText(*this, {frame().right - 12, frame().bottom - 15});

  // The simulator waits a single millisecond, to spare developers the delay. The start scene is
  // looked up when the timer fires, not when it is set.
  app.timers.after(*this, app.system.isSimulator ? 1 : SPLASH_TIME, [this] {
    const Product::StartScene& start = app_.product.startScene;
    app_.director.changeScene(start.module, {.name = start.name});
  });
}

}  // namespace jolo
