/*
 * Builds the theatre and passes orders on to the curtains and the audience, while the whole set
 * slides in from the right and back out again. The audience is seated by getReady() or enter() and
 * stays until the slide out has ended. Every frame the curtains' brightness sets the tint of the
 * floor, the stage front and the audience, so none of these has to be told when the curtains move.
 */
#include "games/voice/stage.h"

#include <fmt/core.h>

#include "games/voice/curtains.h"
#include "games/voice/sprites/crowd.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/services.h"
#include "ui/action_button.h"

namespace jolo::voice_game {
namespace {

constexpr float START_X = 720;
constexpr float FLOOR_HEIGHT = 125;
constexpr float STAGE_HEIGHT = 87;
constexpr float STAGE_FRONT_HEIGHT = 44;
constexpr float HOUSE_LIGHT = 0.5F;  // the share of the stage's light that reaches the audience

constexpr int CHEERS = 5;
constexpr int BOOS = 4;
constexpr float CROWD_VOLUME = 0.5F;

struct Metrics {
  float floor_y;
  float stage_y;
  float stageFront_y;
  float crowd_y;
};

Metrics metricsFor(const Layout& system) {
  // On a height of 320 a phone or tablet gets the floor at 275 and the stage at 160; other screens
  // have both 20 lower.
  const float height = system.height;
  if (system.isPad || system.isPhone) return {height - 45, height - 160, height - 95, 20};
  return {height - 25, height - 140, height - 75, 30};
}

}  // namespace

Stage::Stage(Services& app)
    : SlidingSet(app), curtains_(frontLayer.add<Curtains>(app)), crowd_(frontLayer.add<Crowd>(app)) {
  const Metrics metrics = metricsFor(app.system);
  floor_ = &addScenery(backLayer, "floor", FLOOR_HEIGHT, metrics.floor_y);
  addScenery(backLayer, "stage", STAGE_HEIGHT, metrics.stage_y);
  stageFront_ = &addScenery(backLayer, "stage_front", STAGE_FRONT_HEIGHT, metrics.stageFront_y);
  crowd_.setY(metrics.crowd_y);
  // Added after the curtains and the audience, so that neither covers it.
  frontLayer.add<ActionButton>(app, ActionButton::Kind::ListenAgain);

  setX(START_X);
  app.controller.addEventListener<EnterFrame>(*this, [this] { shade(); });
}

void Stage::getReady() {
  crowd_.takeSeats();
}

void Stage::enter() {
  // Does nothing if getReady() has already seated them.
  crowd_.takeSeats();
  slideTo(0);
  curtains_.show();
}

void Stage::exit(std::function<void()> onGone) {
  // Before the first level the set is still at START_X, so it slides from 720 to 480 out of sight.
  slideTo(SET_WIDTH, [this, onGone = std::move(onGone)] {
    crowd_.leaveSeats();
    if (onGone) onGone();
  });
}

void Stage::reset() {
  curtains_.close();
  crowd_.wait();  // a replay has cancelled the timer that would have calmed them
}

void Stage::revealItems() {
  curtains_.open();
}

void Stage::concealItems() {
  curtains_.close();
}

void Stage::audience(Reaction kind) {
  if (kind == Reaction::Cheer) {
    crowd_.cheer();
    app_.sfx.play(fmt::format("cheer{}", app_.random(CHEERS)), CROWD_VOLUME);
  } else {
    crowd_.boo();
    app_.sfx.play(fmt::format("boo{}", app_.random(BOOS)), CROWD_VOLUME);
  }
}

void Stage::shade() {
  const float brightness = curtains_.brightness();
  floor_->setFillColor(Color::gray(brightness));
  stageFront_->setFillColor(Color::gray(brightness));
  // At a brightness of 0.8 the audience gets 0.4.
  crowd_.shade(brightness * HOUSE_LIGHT);
}

}  // namespace jolo::voice_game
