/*
 * Lets a player drag a ball inside an area and throw it by letting go or by crossing the border. A
 * touch grips the ball with a joint that follows the finger, and the ball's velocity at release
 * becomes its flight.
 */
#include "trevik/world/entities/flinger.h"

#include "engine/display/shapes.h"
#include "trevik/core/context.h"

namespace jolo::trevik {
namespace {

constexpr Color AREA_COLOR{0, 0.2F, 0.2F, 0.3F};
constexpr float GUIDE_ALPHA = 0.3F;
constexpr float GUIDE_WIDTH = 3;
constexpr float DASH_LENGTH = 10;
constexpr float GRIP_FORCE = 200000;

// A throw adds no force: each ball goes on at the speed that the drag gave.
void coast(Ball& ball, Vector velocity) {
  // Even without a force, launching marks the ball as out of its launcher and makes it dynamic, so
  // it comes before the velocity.
  ball.launch({});
  ball.body()->setLinearVelocity(velocity);
}

}  // namespace

// Player 1 with a top launcher uses the second area, as do the other players.
bool Flinger::usesFirstArea() const {
  return options_.playerNum == 1 && options_.launcher != LauncherOptions::Place::Top;
}

Rect Flinger::area() const {
  return usesFirstArea() ? context().config.FLINGER_AREA_1 : context().config.FLINGER_AREA_2;
}

Vector Flinger::start() const {
  return usesFirstArea() ? context().config.FLINGER_BALL_START_1 : context().config.FLINGER_BALL_START_2;
}

void Flinger::handleAdded() {
  add<Rectangle>(area(), AREA_COLOR);
  addGuideLine();
  Shooter::handleAdded();
}

// Just inside the edge that faces the field.
void Flinger::addGuideLine() {
  const Rect box = area();
  const float level = usesFirstArea() ? box.top + GUIDE_WIDTH / 2 : box.bottom - GUIDE_WIDTH / 2;
  // Dashes of 10 start every 20, the first one half outside the left edge.
  for (Vector from(box.left - DASH_LENGTH / 2, level); from.x <= box.right; from.x += 2 * DASH_LENGTH) {
    add<Line>(from, from + Vector(DASH_LENGTH, 0), GUIDE_WIDTH, GUIDE_COLOR.withAlpha(GUIDE_ALPHA))
        .setBlendMode(BlendMode::Add);
  }
}

void Flinger::handleRemoved() {
  letGo();
  Shooter::handleRemoved();
}

void Flinger::onTouch(const TouchEvent& event, Vector point) {
  if (event.began()) takeFocus(event);
  if (!isFocus()) return;
  if (event.over() || (event.moved() && !area().contains(point))) return handleFired();
  // A ball that was swapped in during the drag is not held yet.
  if (event.began() || !joint_) grab();
  joint_->setTarget(point);
}

void Flinger::grab() {
  letGo();
  // The joint can pull only a dynamic body, and a waiting ball is static.
  ball()->body()->setType(BodyType::Dynamic);
  joint_ = ball()->body()->addTouchJoint(ball()->position(), {.maxForce = GRIP_FORCE});
}

void Flinger::letGo() {
  if (joint_) joint_->remove();
}

void Flinger::handleFired() {
  handleDropped();
  letGo();
  if (ball()) shoot(ball()->velocity(), coast);
}

}  // namespace jolo::trevik
