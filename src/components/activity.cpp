/*
 * Connects a scene to four flow actions and passes each to a virtual handler, after turning the
 * scene when it is a portrait one.
 */
#include "components/activity.h"

#include "engine/engine.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo {

void turnToPortrait(Services& app, Scene& scene) {
  constexpr float QUARTER_TURN_LEFT = -90;
  scene.setRotation(QUARTER_TURN_LEFT);
  // After the turn the scene's x runs up the screen, so its origin moves to the bottom left corner
  // to keep the content in view.
  scene.setPosition({0, app.system.height});
  app.engine.display.holdPortrait(scene);
}

Activity::Activity(Services& app, Orientation orientation) : Scene(app) {
  if (orientation == Orientation::Portrait) turnToPortrait(app, *this);
  app.controller.onAction(*this, Action::Pause, [this] { onPause(); });
  app.controller.onAction(*this, Action::Resume, [this] { onResume(); });
  app.controller.onAction(*this, Action::Replay, [this] { onReplay(); });
  app.controller.onAction(*this, Action::Menu, [this] { onMenu(); });
}

void Activity::onMenu() {
  app_.director.changeScene(LESSON_SCENE);
}

}  // namespace jolo
