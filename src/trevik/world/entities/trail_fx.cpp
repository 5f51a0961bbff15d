/*
 * Drops a shrinking puff at the ball's position every third frame, and keeps the effect in the
 * world long enough for the last one to fade.
 */
#include "trevik/world/entities/trail_fx.h"

#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr int FRAMES_PER_PUFF = 3;
constexpr float PUFF_ALPHA = 0.8F;
constexpr Millis PUFF_TIME = 700;
constexpr Millis HURRIED_TIME = 20;
constexpr float END_SCALE = 0.01F;

}  // namespace

void TrailFX::handleFrame() {
  if (++frame_ % FRAMES_PER_PUFF != 0 || !ball_) return;
  // After a first puff, kill() waits this long instead of the given or configured time.
  options_.trailTime = PUFF_TIME;
  emit(ball_->position(), {options_.color, options_.scale, PUFF_ALPHA}, {PUFF_TIME, END_SCALE, easing::inExpo});
}

void TrailFX::kill() {
  if (world()) leaveAfter(options_.trailTime.value_or(world()->data.tables.props.effects.ballTrailTime));
}

void TrailFX::explode() {
  hurry({HURRIED_TIME, END_SCALE, easing::linear});
}

}  // namespace jolo::trevik
