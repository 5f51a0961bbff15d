#include "services/flow/director.h"

#include "base/console.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "services/analytics/analytics.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/graphics/images.h"

namespace jolo {
namespace {

constexpr Millis FADE_TIME = 100;
constexpr Millis SWAP_TIME = FADE_TIME + 50;  // the margin lets a fully dark frame be drawn first
// How long the dark may wait for a new scene's pictures to reach the card, so that no frame of it waits for them.
constexpr Millis LONGEST_WAIT_FOR_PICTURES = 2 * SECOND;

}  // namespace

Director::Director(Engine& engine, const Layout& system, Images& images, Manager& manager, Analytics& analytics,
                   Sfx& sfx)
    : engine_(engine),
      system_(system),
      images_(images),
      manager_(manager),
      analytics_(analytics),
      sfx_(sfx),
      root_(engine.display.stage().add<Group>()) {
  root_.setPosition(system.rootPosition);
  root_.setScale(system.gameScale);
  engine.display.setPicture(system.picture);
}

bool Director::changeScene(std::string_view module, SceneParams params) {
  if (!hasScene(module)) {
    trace("no such scene: {}", module);
    return false;
  }
  if (std::exchange(busy_, true)) return true;

  // Even without a fade the swap is an event of its own: the caller may be the very scene that it destroys.
  engine_.timers.after(*this, params.first ? 0 : SWAP_TIME,
                       [this, module = std::string(module), params] { swap(module, params); });
  if (!params.first) fade();
  return true;
}

void Director::fade() {
  auto& fader = faderLayer_.add(images_.create("images/fullscreen_pattern_dark.png", system_.size()), system_.centre());
  fader.setAlpha(0);
  engine_.transitions.to(fader, {.time = FADE_TIME, .alpha = 1});
  // Due with the swap and set after it, so that it runs once the new scene stands and its pictures are up.
  engine_.timers.after(fader, SWAP_TIME, [this, &fader] {
    sceneLayer_.setVisible(true);
    engine_.transitions.to(fader, {.time = FADE_TIME, .delay = 1, .alpha = 0});
    engine_.timers.after(fader, SWAP_TIME + 1, [&fader] { fader.remove(); });
  });
}

void Director::swap(const std::string& module, SceneParams params) {
  closeScene();
  if (module == LESSON_SCENE && params.name.empty()) params.name = manager_.lastLesson.value_or("unknown");
  analytics_.screen(module, params.name);
  sfx_.stop();

  current_ = module;
  try {
    sceneLayer_.add(makers_.at(module)(params));
  } catch (...) {
    // An empty screen would be a dead end: any other screen leads back to the lesson, and the lesson to a plain one.
    busy_ = false;
    if (module != LESSON_SCENE) {
      changeScene(LESSON_SCENE);
    } else {
      sceneLayer_.add(images_.create("images/fullscreen_pattern_dark.png", system_.size()), system_.centre());
    }
    throw;
  }
  busy_ = false;
  sceneChanged.emit();
  // The new scene's time begins when it is seen: its first moments are not spent behind the dark.
  if (params.first) return;
  engine_.holdForPictures(LONGEST_WAIT_FOR_PICTURES);
  // Nor does a frame drawn meanwhile wait for the pictures that are still on their way.
  sceneLayer_.setVisible(!engine_.isHeld());
}

// The old scene's destructors run now, so that none of them undoes what the new scene sets up.
void Director::closeScene() {
  sceneLayer_.clear();
  engine_.display.freeRemoved();
  manager_.didExit();
}

}  // namespace jolo
