/*
 * Works the studio's lights, microphone and desk, and the darkness over them. Its methods start
 * tweens and timers and return at once, so the caller must keep the time between them, waiting
 * COUNTDOWN_TIME after countdown() before it starts a recording. The count lights stay lit through
 * the take and go out shortly after it. The desk is removed after each exit and made again on
 * entering, while the other props are made once and kept.
 */
#include "games/voice/studio.h"

#include "config/product.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"
#include "ui/overlay.h"

namespace jolo::voice_game {
namespace {

constexpr Millis BRIGHTEN_TIME = 1500;
constexpr Millis DARKEN_TIME = 800;
constexpr Millis LIGHT_ON_TIME = 100;
constexpr Millis LIGHT_OFF_DELAY = 100;
constexpr Millis LIGHT_OFF_TIME = 200;

constexpr float DESK_HEIGHT = 125;
constexpr Color DESK_TINT = Color::gray(0.549F);
constexpr float MICROPHONE_RISE = 70;  // from the bottom of the screen

struct MicrophonePose {
  float x;
  float scale;
  float rotation;
  Millis time;  // to get there
};
// The time belongs to the pose being moved to: 150 to lean in, 700 to go back.
constexpr MicrophonePose RESTING{410, 1, 3, 700};
constexpr MicrophonePose LEANING_IN{420, 1.5F, -30, 150};

// What differs between the shapes of screen.
struct Metrics {
  float deskY;
  Vector lights;
  Vector countLightOffset{48, 8};
  Vector recordingLightOffset{52, 7};
  float propScale = 1;
};

Metrics metricsFor(const Layout& system) {
  const float height = system.height;
  if (system.isPad) return {height * 11 / 12, {100, height - 75}, {48, 7}, {52.5F, 6.5F}};
  if (system.thinness >= 1) return {height * 11 / 12, {105, height - 75}};
  return {.deskY = height * 0.9F, .lights = {90, height - 50}, .propScale = 1 / system.gameScale};
}

Millis countdownTime(Language taught) {
  switch (taught) {
    case Language::Chinese: return 3000;
    case Language::French:
    case Language::German: return 2200;
    default: return 1600;
  }
}

TransitionParams moveTo(const MicrophonePose& pose, float propScale) {
  return {.time = pose.time,
          .x = pose.x,
          .scale = pose.scale * propScale,
          .rotation = pose.rotation,
          .transition = easing::inOutQuad};
}

}  // namespace

Studio::Studio(Services& app)
    : SlidingSet(app),
      COUNTDOWN_TIME(countdownTime(app.product.language)),
      propScale_(metricsFor(app.system).propScale),
      deskY_(metricsFor(app.system).deskY) {
  const Metrics metrics = metricsFor(app.system);
  // The offset scales with the props: with the lights at x = 90 and a propScale_ of 0.8, the count
  // lights sit at 90 + 48 * 0.8 = 128.4.
  const Vector countPlace = metrics.lights + metrics.countLightOffset * propScale_;

  placeDesk();
  // Later props cover earlier ones, so the order matters: p_off lies under the lights that switch
  // on, the grill over them, and the overlay comes last to darken them all.
  addProp("p_off", metrics.lights);
  countLights_ = {&addProp("p_01", countPlace), &addProp("p_02", countPlace), &addProp("p_03", countPlace)};
  recordingLight_ = &addProp("p_on", metrics.lights + metrics.recordingLightOffset * propScale_);
  addProp("grill", metrics.lights);
  microphone_ = &addProp("mic", {RESTING.x, app.system.height - MICROPHONE_RISE});
  overlay_ = &frontLayer.add<Overlay>(app);
  overlay_->show(0);
  reset();
}

void Studio::placeDesk() {
  if (desk_) return;
  desk_ = addScenery(frontLayer, "table", DESK_HEIGHT, deskY_);
  desk_->setFillColor(DESK_TINT);
  // After an exit the desk is added anew, on top of the front layer; without this it would cover
  // the microphone, the lights and the overlay.
  desk_->toBack();
}

void Studio::enter() {
  placeDesk();
  slideTo(0);
  overlay_->hide(BRIGHTEN_TIME);
}

void Studio::exit() {
  slideTo(-SET_WIDTH, [this] {
    if (desk_) desk_->remove();
    desk_ = {};
  });
  overlay_->show(DARKEN_TIME);
}

void Studio::reset() {
  switchOffCountLights();
  recordingLight_->setAlpha(0);
  // Sets at once what the poses change by tween. No pose moves y, so it is left alone.
  microphone_->setX(RESTING.x);
  microphone_->setScale(RESTING.scale * propScale_);
  microphone_->setRotation(RESTING.rotation);
}

// The lights share one place, and each covers the one before.
void Studio::countdown() {
  Millis delay = 0;
  for (DisplayObject* light : countLights_) {
    app_.trigger.create(*this, delay, [this, light] { switchOn(*light); });
    // A countdown of 3000 gives delays of 0, 1000 and 2000, so the last light also has its 1000
    // before the recording starts.
    delay += COUNTDOWN_TIME / static_cast<Millis>(countLights_.size());
  }
}

void Studio::startRecording() {
  app_.tween.create(*microphone_, moveTo(LEANING_IN, propScale_));
  switchOn(*recordingLight_);
}

void Studio::endRecording() {
  app_.tween.create(*microphone_, moveTo(RESTING, propScale_));
  app_.trigger.create(*this, LIGHT_OFF_DELAY, [this] {
    // The count lights go out in one step, while the recording light fades.
    switchOffCountLights();
    app_.tween.create(*recordingLight_, {.time = LIGHT_OFF_TIME, .alpha = 0, .transition = easing::outQuad});
  });
}

DisplayObject& Studio::addProp(const char* frame, Vector position) {
  return frontLayer.add(app_.sprites.create({.name = frame, .sheet = VOICE_SHEET, .scale = propScale_}), position);
}

void Studio::switchOn(DisplayObject& light) {
  app_.tween.create(light, {.time = LIGHT_ON_TIME, .alpha = 1});
}

void Studio::switchOffCountLights() {
  for (DisplayObject* light : countLights_) light->setAlpha(0);
}

}  // namespace jolo::voice_game
