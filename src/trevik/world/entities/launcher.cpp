/*
 * Turns a drag into a pull on the held ball, and the pull into a shot. A touch puts the ball at a
 * constrained offset from the start point, and the force is later worked out from where the ball
 * lies, so its position is the only record of the pull. The band between the two is drawn anew
 * each frame.
 */
#include "trevik/world/entities/launcher.h"

#include "base/math.h"
#include "engine/display/shapes.h"
#include "services/audio/sfx.h"
#include "trevik/world/entities/slingshot.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float GUIDE_ALPHA = 0.5F;
constexpr float DOT_RADIUS = 3;
constexpr float TOUCH_REACH = 1.3F;  // of the game's touch radius
constexpr Color BARELY_THERE{0, 0, 0, 0.01F};
constexpr float BAND_AREA = 200;  // the band gets thinner as it is stretched
constexpr float BAND_MAX_WIDTH = 7;
constexpr int LAUNCH_SOUNDS = 4;

}  // namespace

const GameProps& Launcher::props() const {
  return world()->data.tables.props.game;
}

Vector Launcher::start() const {
  const Config& config = context().config;
  // Players other than 1 get BALL_START_2, whatever place the options name.
  if (options_.playerNum != 1 || options_.launcher == LauncherOptions::Place::Top) return config.BALL_START_2;
  return options_.launcher == LauncherOptions::Place::Center ? config.BALL_START_CENTRAL : config.BALL_START_1;
}

void Launcher::handleAdded() {
  add(std::make_unique<Circle>(DOT_RADIUS, GUIDE_COLOR.withAlpha(GUIDE_ALPHA)), start()).setBlendMode(BlendMode::Add);
  add(std::make_unique<Circle>(props().touchRadius * TOUCH_REACH, BARELY_THERE), start());
  Shooter::handleAdded();
}

void Launcher::onTouch(const TouchEvent& event, Vector point) {
  if (event.over()) {
    if (isFocus()) handleFired();
    return;
  }
  // A finger that slides in from outside takes the ball too.
  if (event.began() || !isFocus()) takeFocus(event);
  ball()->setPosition(start() + constrainPull(point - start(), options_.playerNum, props()));
}

void Launcher::handleFired() {
  // The finger is let go first, so that this happens even when there is no ball or the pull is too
  // short.
  handleDropped();
  if (!ball()) return;
  const auto force = launchForce(ball()->position() - start(), ball()->row, props());
  if (!force) return ball()->setPosition(start());

  // The sound comes before the shot because shoot empties the hand, and ball() is then null.
  app().sfx.play(fmt::format("launch_{}0{}", ball()->ballType, app().random(LAUNCH_SOUNDS)));
  shoot(*force, push);
}

void Launcher::handleFrame() {
  if (band_) band_->remove();
  if (!ball()) return;
  const float stretch = getDistanceTo(ball()->position(), start());
  // A stretch of 50 gives a width of 200 / 50 = 4. Below about 28.6 the cap of 7 holds, and a
  // stretch of 0 must not reach the division.
  const float width = stretch > 0 ? std::min(BAND_AREA / stretch, BAND_MAX_WIDTH) : BAND_MAX_WIDTH;
  band_ = add<Line>(ball()->position(), start(), width, GUIDE_COLOR.withAlpha(GUIDE_ALPHA));
  band_->setBlendMode(BlendMode::Add);
}

}  // namespace jolo::trevik
