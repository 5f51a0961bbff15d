/*
 * Keeps each glowing sprite together with the tween that fades it, so that a fade under way can be
 * swapped for another. A fade that runs to its end removes its sprite.
 */
#include "trevik/world/entities/puff_effect.h"

#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/sprite_factory.h"

namespace jolo::trevik {

void PuffEffect::emit(Vector position, const Look& look, const Fading& fading) {
  Sprite& sprite = add(app().sprites.create({.name = "trail", .scale = look.scale}), position);
  sprite.setFillColor(look.color);
  sprite.setAlpha(look.alpha);
  sprite.setBlendMode(BlendMode::Add);
  // Sprites that have gone leave empty handles, and clearing them here keeps the list from growing
  // with every puff.
  std::erase_if(puffs_, [](const Puff& puff) { return !puff.sprite; });
  puffs_.push_back({sprite, fade(sprite, fading)});
}

void PuffEffect::hurry(const Fading& fading) {
  for (Puff& puff : puffs_) {
    // The old tween has to stop first, or two would drive the same sprite's scale and alpha.
    puff.tween.cancel();
    if (puff.sprite) puff.tween = fade(*puff.sprite, fading);
  }
}

void PuffEffect::leaveAfter(Millis time) {
  if (world()) app().trigger.create(*this, time, [this] { leaveWorld(); });
}

Transition PuffEffect::fade(DisplayObject& sprite, const Fading& fading) {
  return app().tween.create(sprite, {.time = fading.time,
                                     .scale = fading.scale,
                                     .alpha = 0,
                                     .transition = fading.transition,
                                     .onComplete = [&sprite] { sprite.remove(); }});
}

}  // namespace jolo::trevik
