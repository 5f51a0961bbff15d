/*
 * Holds one ball for a player, follows one finger, and sends off one ball or three. Commands with
 * the player's number fill the hand. Touches reach the derived class only while a live ball is
 * held, and that class calls shoot with an aim and the function that sets a ball going.
 */
#include "trevik/world/entities/shooter.h"

#include "engine/input/input.h"
#include "trevik/world/arena.h"
#include "trevik/world/commands.h"
#include "trevik/world/heading.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float TRIPLE_FAN[] = {-1, 0, 1};  // in spreads

}  // namespace

void Shooter::handleAdded() {
  touch.connect(*this, [this](const TouchEvent& event) { return handleTouch(event); });
  on<NewBall>([this](const NewBall& order) {
    if (order.playerNum == options_.playerNum) newBall();
  });
  on<PowerupActivated>([this](const PowerupActivated& order) {
    if (order.playerNum == options_.playerNum) world()->addCommand(*this, [this] { newBall(); });
  });
  context().engine.registerView(*this, std::string(name_) + std::to_string(options_.playerNum));
}

void Shooter::handleRemoved() {
  context().engine.unregisterView(*this);
}

Ball* Shooter::ball() const {
  // ball_ can still point to a dead ball, so a test of the handle alone is not enough.
  return ball_ && !ball_->isDead() ? ball_.get() : nullptr;
}

void Shooter::newBall() {
  if (ball_) ball_->leaveWorld();
  ball_ = createBall(world()->model.getPlayer(options_.playerNum).consumeBall(), start());
}

Ball& Shooter::createBall(const std::string& type, Vector position) {
  Ball& made = arena().createBall({type, options_.playerNum, options_.noMinSpeed});
  made.setPosition(position);
  return made;
}

bool Shooter::handleTouch(const TouchEvent& event) {
  if (!ball()) {
    // A touch without a live ball ends the focus, so the next ball has to be taken afresh.
    handleDropped();
    return false;
  }
  onTouch(event, app().system.translate(event.position, context().config.orientation));
  return true;
}

void Shooter::takeFocus(const TouchEvent& event) {
  handleDropped();
  finger_ = event.id;
  app().input.setFocus(*this, event.id);
}

void Shooter::handleDropped() {
  // finger_ is cleared before releaseFocus runs, so a repeated call does nothing.
  if (finger_) app().input.releaseFocus(*std::exchange(finger_, std::nullopt));
}

// The hand is empty before the game hears of the shot, because it may answer with a new ball at once.
void Shooter::shoot(Vector aim, Send send) {
  // The caller must have checked ball() first, since the handle is used here without a test.
  const bool triple = ball_->ballType == BallType::TRIPLE;
  if (triple) {
    split(aim, send);
  } else {
    send(*std::exchange(ball_, {}), aim);
  }
  context().sendUpdate(BallFired{options_.playerNum, triple ? static_cast<int>(std::size(TRIPLE_FAN)) : 1});
}

void Shooter::splitTriple(Vector force) {
  if (ball()) split(force, push);
}

void Shooter::split(Vector aim, Send send) {
  Ball& whole = *std::exchange(ball_, {});
  whole.leaveWorld();
  for (const float turn : TRIPLE_FAN) {
    // With a spread of 0.1 and an aim at 1.0 the balls head for 0.9, 1.0 and 1.1. Each gets the
    // aim's full length, not a third of it.
    const float heading = getAngleTo({}, aim) + turn * context().config.TRIPLEBALL_SPREAD;
    send(createBall(BallType::TRIPLE_SPLIT, whole.position()), towards(heading) * aim.getLength());
  }
}

}  // namespace jolo::trevik
