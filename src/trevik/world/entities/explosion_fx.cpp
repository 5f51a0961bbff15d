/*
 * Emits a puff each frame while a countdown runs, then hurries the puffs and leaves. Size sets the
 * duration and the puff scale.
 */
#include "trevik/world/entities/explosion_fx.h"

#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr float SIZE_OF_FULL_TIME = 35;
constexpr float SIZE_OF_FULL_SCALE = 25;
constexpr int MIN_FRAMES = 2;
constexpr float PUFF_ALPHA = 0.5F;
constexpr float PUFF_GROWTH = 4;
constexpr float HURRIED_SCALE = 1.4F;

}  // namespace

void ExplosionFX::handleAdded() {
  const GameData& data = world()->data;
  duration_ = options_.size * data.tables.props.effects.explosionTime / SIZE_OF_FULL_TIME;
  framesLeft_ = std::max(MIN_FRAMES, static_cast<int>(duration_ / data.FPS));
}

// The frame that ends the burst still gives a puff.
void ExplosionFX::handleFrame() {
  // A count of 2 gives three puffs, at 2, 1 and 0; at -1 the burst is over.
  if (framesLeft_ < 0) return;
  if (framesLeft_-- == 0) kill();
  const float puffScale = options_.size / SIZE_OF_FULL_SCALE;
  emit(options_.position, {options_.color, puffScale, PUFF_ALPHA},
       {duration_, PUFF_GROWTH * puffScale, easing::outQuad});
}

void ExplosionFX::kill() {
  explode();
  // Twice the duration leaves room for the last puff, which is emitted after this call.
  leaveAfter(2 * duration_);
}

void ExplosionFX::explode() {
  hurry({duration_ / 2, HURRIED_SCALE, easing::outQuad});
}

}  // namespace jolo::trevik
