// Changes the bodies that it meets. Its one kind deals damage.
#pragma once

#include "trevik/world/behaviors/behavior.h"

namespace jolo::trevik {

enum class ModifierType { Damage };

struct ModifierOptions {
  float damage = 1;
};

class ModifierBehavior : public Behavior {
 public:
  explicit ModifierBehavior(const ModifierOptions& options) : damage_(options.damage) {}

  // All modifiers share the mark, so a body is hurt by only the first that ever reaches it.
  void updateOne(Entity& body, const BehaviorContext& /*context*/) override {
    if (!body.isGhost() && !std::exchange(body.markedByDamageModifier, true)) body.applyDamage({damage_});
  }

 private:
  float damage_;
};

}  // namespace jolo::trevik
