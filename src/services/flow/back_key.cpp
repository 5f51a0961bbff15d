/*
 * Runs the current slot's action when the key is released, provided the action's owner is still
 * alive.
 */
#include "services/flow/back_key.h"

#include "engine/input/input.h"
#include "services/analytics/analytics.h"

namespace jolo {

BackKey::BackKey(Input& input, Analytics& analytics) {
  input.backKey.connect(*this, [this, &analytics](KeyPhase phase) {
    if (!slot_.owner.alive()) return false;
    if (phase == KeyPhase::Up) {
      analytics.button("android_back_button");
      // The copy keeps the running function alive if the action replaces the slot.
      const auto action = slot_.action;  // it may set another
      action();
    }
    return true;
  });
}

void BackKey::setAction(const Owner& owner, std::function<void()> action) {
  slot_ = {owner.lifeline(), std::move(action)};
}

}  // namespace jolo
