/*
 * Builds a ball's body and pictures, and carries it from the launcher through flight to its fade.
 * The body starts static, and launch makes it dynamic. Damage and low speed do not remove the
 * ball: they send a BallOut update, and tweenOutAndRemoveSelf has to be called to take it away.
 * The isAlive_ flag ends launching, damage and frame work as soon as the fade begins.
 */
#include "trevik/world/entities/ball.h"

#include "config/switches.h"
#include "engine/engine.h"
#include "services/flow/tween.h"
#include "services/physics/physics.h"
#include "trevik/world/arena.h"
#include "trevik/world/entities/trail_fx.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float PICTURE_SCALE_PER_RADIUS = 0.045F;
constexpr float SHINE_SCALE = 0.9F;
constexpr float SHINE_TURN = 2;  // degrees a frame
constexpr float SHADOW_ALPHA = 0.6F;
constexpr float DEBUG_TEXT_SIZE = 11;

constexpr Millis FADE_TIME = 200;
constexpr float FADE_GROWTH = 2;
constexpr float FADE_DAMPING = 100;

// The opacity of the layers that differ by type.
struct Look {
  float disc = 1;
  float shine = 0.8F;
  float circle = 0.5F;
  bool iron = false;
};

// Fields that are not named keep their defaults, so a power ball still has a full disc and a shine
// of 0.8.
Look lookOf(std::string_view ballType) {
  if (ballType == BallType::GHOST) return {.disc = 0.5F, .shine = 0.4F, .circle = 0};
  if (ballType == BallType::POWER) return {.circle = 0, .iron = true};
  return {};
}

}  // namespace

Ball::Ball(int player, std::string type, BallRecord record)
    : playerNum(player), ballType(std::move(type)), row(std::move(record)) {}

void Ball::handleAdded() {
  addBody();
  addPictures();
}

CollisionFilter Ball::filter() const {
  const Config& config = context().config;
  switch (row.collision) {
    case BallRecord::Collision::Ghost: return config.ghostCollisionFilter;
    case BallRecord::Collision::Triple: return config.tripleCollisionFilter;
    default: return config.ballCollisionFilter;
  }
}

void Ball::addBody() {
  const Material material{row.density, row.friction, row.bounce, filter()};
  // The ball type decides whether the fixture is a sensor, while the row's collision kind picks
  // the filter.
  app().physics.addBody(
      *this, {.type = BodyType::Static,
              .fixtures = {material.appliedTo({.isSensor = ballType == BallType::GHOST, .radius = row.radius})},
              .linearDamping = row.linearDamping.value_or(context().config.BALL_LINEAR_DAMPING),
              .isBullet = true});
}

void Ball::addPictures() {
  const auto layer = [this](const std::string& frame, float opacity = 1) -> DisplayObject& {
    // A radius of 20 gives a scale of 0.9, and the shine is then reduced to 0.81.
    Sprite& sprite = add(app().sprites.create({frame, "gameSheet", row.radius * PICTURE_SCALE_PER_RADIUS}));
    sprite.setAlpha(opacity);
    return sprite;
  };
  const Color tint = world()->model.getPlayer(playerNum).color;
  const Look look = lookOf(ballType);

  layer("ball_white", look.disc).setFillColor(tint);
  layer("ball_shadow", SHADOW_ALPHA);
  // Each player number in use needs its own shine frame, such as "ball_shine1".
  DisplayObject& shine = layer("ball_shine" + std::to_string(playerNum), look.shine);
  shine.scaleBy(SHINE_SCALE);
  shine_ = shine;
  circle_ = layer("ball_circle", look.circle);
  if (look.iron) layer("iron_ball").setFillColor(tint);
  if (!row.icon.empty()) layer(row.icon).setFillColor(tint);
  if (app().switches.DEBUG_SHAPES) add<Text>(app().engine.systemFont, row.debug, TextStyle{.size = DEBUG_TEXT_SIZE});
}

void Ball::launch(Vector force) {
  if (!isAlive_ || !body()) return;
  inLauncher_ = false;
  // This comes before the force, because a static body does not respond to forces.
  body()->setType(BodyType::Dynamic);
  body()->applyForce(force);
  if (world()->data.tables.props.effects.ballTrails) addTrail();
}

void Ball::addTrail() {
  const auto& variant = world()->data.variants.trail;
  // The colour is read here, at launch, so a later change to it does not reach these options.
  const TrailOptions options{.color = color};
  trail_ = world()->add(variant ? variant(*this, options) : std::make_unique<TrailFX>(*this, options),
                        &world()->view.backFXLayer);
}

void Ball::out(BallOut::Reason reason) {
  if (world()) context().sendUpdate(BallOut{*this, reason});
}

// Health may fall below zero, and each further hit reports again until the fade starts.
void Ball::applyDamage(const Damage& hit) {
  if (!isAlive_) return;
  health -= hit.amount;
  if (health <= 0) out(BallOut::Reason::Health);
}

void Ball::tweenOutAndRemoveSelf() {
  // The flag is cleared even when there is no body, and a second call stops here, so only one fade
  // can start.
  if (!std::exchange(isAlive_, false) || !body()) return;
  // Heavy damping brakes the ball and the sensor keeps it from pushing others while it fades.
  body()->setLinearDamping(FADE_DAMPING);
  body()->setSensor(true);
  circle_->setVisible(false);
  app().tween.create(*this, {.time = FADE_TIME,
                             .scale = FADE_GROWTH * scale().x,
                             .alpha = 0,
                             .transition = easing::inQuad,
                             .onComplete = [this] { leaveWorld(); }});
}

void Ball::handleFrame() {
  if (!isAlive_) return;
  shine_->setRotation(shine_->rotation() + SHINE_TURN);
  // The limit is compared with the squared speed: a minSpeed of 100 means a speed of 10. A ball
  // still in its launcher is exempt, since it rests there.
  if (!inLauncher_ && !noMinSpeed && velocity().getSquareLength() < row.minSpeed) out(BallOut::Reason::TooSlow);
}

void Ball::handleRemoved() {
  if (ballType == BallType::POWER) arena().createExplosion({x(), y()});
  isAlive_ = false;
  if (trail_) trail_->kill();
}

}  // namespace jolo::trevik
