/*
 * Puts the start image at the back of the stage and then schedules onDone, or shows an alert that
 * ends the app.
 */
#include "ui/android_splash.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {

void showAndroidSplash(Services& app, const Owner& owner, std::function<void()> onDone) {
  Engine& engine = app.engine;
  auto image = app.images.create("Default-Android.png", app.system.picture.size());
  if (!image->describe()) {
    engine.alerts.show(owner, {"Jolo English", "Please Restart", {"OK"}, [&engine](int) { engine.requestExit(); }});
    // On this path onDone is not called, so the caller's start-up goes no further.
    return;
  }
  engine.display.stage().add(std::move(image), app.system.picture.centre()).toBack();
  app.timers.after(owner, 1, std::move(onDone));
}

}  // namespace jolo
