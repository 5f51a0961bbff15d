/*
 * Gives a vocabulary item a body, turns it and takes it out again. Adding it builds the look from
 * the stage's tile definition and sets up the answers to commands. Removal is immediate, with a
 * burst, or after a wait and a fade, and each way ends in leaveWorld. The rotation is worked out
 * every frame from the look's orient mode and the motion.
 */
#include "trevik/world/entities/orb.h"

#include <stdexcept>

#include "base/math.h"
#include "engine/physics/physics_world.h"
#include "services/flow/tween.h"
#include "trevik/world/commands.h"
#include "trevik/world/entities/explosion_fx.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;

constexpr float PULSE_SCALE = 1.3F;
constexpr Millis PULSE_IN_TIME = 100;
constexpr Millis PULSE_OUT_TIME = 600;

constexpr Millis FADE_DELAY = 700;
constexpr Millis FADE_TIME = 400;
constexpr float FADE_SCALE = 2;

constexpr Color BURST_COLOR{1, 1, 1, 0.5F};
constexpr float BURST_MASS = 1.1F;  // of the orb's

// As wide as a disc of that mass and density 1.
float burstSize(float mass) {
  // At density 1 the mass equals the area, pi * r * r, so the width is 2 * sqrt(mass / pi) metres.
  // A mass of pi gives 2 metres, which are then turned into display units.
  return 2 * std::sqrt(mass / pi) * PhysicsWorld::UNITS_PER_METRE;
}

}  // namespace

float turnTowards(float rotation, float target, int steps) {
  // The remainder lies between -180 and 180, which makes it the shorter way. From 350 to 10 it is
  // 20, and with 4 steps the result is 355.
  const float turned = rotation + std::remainder(target - rotation, FULL_TURN) / static_cast<float>(std::max(1, steps));
  // std::fmod keeps the sign, so -5 stays -5 until a full turn makes it 355. The outer call brings
  // sums of 360 or more back into range.
  return std::fmod(std::fmod(turned, FULL_TURN) + FULL_TURN, FULL_TURN);
}

void Orb::handleAdded() {
  addLook();
  growIn(1);
  answerCommands();
  context().engine.registerView(*this, "orb");
}

void Orb::addLook() {
  const Config& config = context().config;
  const auto& defs = world()->data.compositeDefs;
  if (!defs.contains(config.stageDef.tile)) {
    // Leaves before it throws, so that an orb without a look does not stay behind.
    leaveWorld();
    throw std::invalid_argument("no composite definition for the tile " + config.stageDef.tile);
  }
  CompositeDef def = defs.at(config.stageDef.tile);
  def.entity = this;
  def.filter = filter_.value_or(config.orbCollisionFilter);
  look_ = add(world()->composites.create(def, item, {.isBullet = true}));
}

void Orb::answerCommands() {
  on<RemoveOrb>([this](const RemoveOrb& order) {
    if (&order.orb == this) burst();
  });
  on<RemoveOrbsLike>([this](const RemoveOrbsLike& order) {
    if (world()->model.vocab.compare(item, order.item)) leaveWorld();
  });
  on<RemoveAllOrbs>([this] { leaveWorld(); });
  on<Hit>([] {});
  on<Pulse>([this] { pulse(); });
  on<TweenOutAndRemoveSelf>([this] { tweenOutAndRemoveSelf(); });
}

void Orb::handleRemoved() {
  context().engine.unregisterView(*this);
}

void Orb::handleFrame() {
  if (!look_ || look_->orient == Orient::None) return;
  const bool followsPath = look_->orient != Orient::Up;
  // The exchange uses up the path's angle, so a frame without a new one falls back on the
  // velocity. This angle is set at once and not eased in.
  if (followsPath && pathAngle) return setRotation(*std::exchange(pathAngle, std::nullopt));

  const float forwards = followsPath ? getAngleTo({}, velocity()) * RAD2DEG : 0;
  const float target = forwards + (look_->orient == Orient::PathBack ? HALF_TURN : 0);
  setRotation(turnTowards(rotation(), target, look_->orientSteps));
}

void Orb::completedPath() {
  if (world()) world()->dispatch(OrbCompletedPath{*this});
}

void Orb::burst() {
  if (context().config.VISUAL_FX && !isDead()) {
    const auto& variant = world()->data.variants.burst;
    const BurstOptions options{position(), burstSize(BURST_MASS * mass()), BURST_COLOR};
    world()->add(variant ? variant(options) : std::make_unique<ExplosionFX>(options), &world()->view.backFXLayer);
  }
  leaveWorld();
}

void Orb::pulse() {
  // pulseOut keeps its tween in the same field, so this test covers the way back as well as the
  // way out.
  if (isDead() || pulseTween_.running()) return;
  pulseTween_ = app().tween.create(
      *this, {.time = PULSE_IN_TIME, .scale = PULSE_SCALE, .transition = easing::inQuad, .onComplete = [this] {
                pulseOut();
              }});
}

void Orb::pulseOut() {
  pulseTween_ = app().tween.create(*this, {.time = PULSE_OUT_TIME, .scale = 1, .transition = easing::outQuad});
}

void Orb::tweenOutAndRemoveSelf() {
  if (isDead()) return;
  removal_.cancel();
  removal_ = app().trigger.create(*this, FADE_DELAY, [this] { fadeOut(); });
}

void Orb::fadeOut() {
  // After a single request the orb leaves 700 + 400 = 1100 ms later, and it stays in the world
  // until then unless another command removes it.
  app().tween.create(
      *this, {.time = FADE_TIME, .scale = FADE_SCALE, .alpha = 0, .transition = easing::inExpo, .onComplete = [this] {
                leaveWorld();
              }});
}

}  // namespace jolo::trevik
