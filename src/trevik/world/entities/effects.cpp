/*
 * Answers bomb effects with an explosion in the arena, and passes over the other type.
 */
#include "trevik/world/entities/effects.h"

#include "trevik/world/arena.h"
#include "trevik/world/commands.h"
#include "trevik/world/world.h"

namespace jolo::trevik {

void Effects::handleAdded() {
  on<InvokeEffect>([this](const InvokeEffect& effect) {
    if (effect.effectType != InvokeEffect::Type::Bomb) return;
    // The position is copied into the command, so it does not depend on the effect still existing.
    world()->addCommand(*world(), [&arena = arena(), at = effect.position] { arena.createExplosion({at.x, at.y}); });
  });
  context().engine.registerView(*this, "Effects");
}

void Effects::handleRemoved() {
  context().engine.unregisterView(*this);
}

}  // namespace jolo::trevik
