#include "services/flow/back_key.h"

#include "engine/input/input.h"
#include "services/analytics/analytics.h"

namespace jolo {

BackKey::BackKey(Input& input, Analytics& analytics) {
  input.backKey.connect(*this, [this, &analytics](KeyPhase phase) {
    if (!owner_.alive()) return false;
    if (phase == KeyPhase::Up) {
      analytics.button("android_back_button");
      const auto action = action_;  // it may set another
      action();
    }
    return true;
  });
}

void BackKey::setAction(const Owner& owner, std::function<void()> action) {
  owner_ = owner.lifeline();
  action_ = std::move(action);
}

}  // namespace jolo
