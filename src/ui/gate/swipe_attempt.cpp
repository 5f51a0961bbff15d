/*
 * Records a verdict for each finger by touch id and judges them together once none is still down.
 */
#include "ui/gate/swipe_attempt.h"

#include <algorithm>

namespace jolo {
namespace {

constexpr float SWIPE_DISTANCE = 100;  // content units; a swipe has to be longer

}  // namespace

SwipeAttempt::Verdict SwipeAttempt::onTouch(const TouchEvent& touch) {
  if (touch.began()) fingers_[touch.id] = Verdict::Pending;
  if (!touch.over() || !fingers_.contains(touch.id)) return Verdict::Pending;
  if (!touch.ended()) return Verdict::Failed;

  // The travel along the wanted direction. For up, {0, -1}, a move of (-10, -120) becomes (0,
  // 120), and 120 is more than 100, so it passes.
  const Vector travel = (touch.position - touch.start).scaledBy(direction_);
  fingers_[touch.id] = travel.x + travel.y > SWIPE_DISTANCE ? Verdict::Passed : Verdict::Failed;
  return judge();
}

SwipeAttempt::Verdict SwipeAttempt::judge() const {
  const auto any = [this](Verdict verdict) {
    return std::ranges::any_of(fingers_, [verdict](const auto& finger) { return finger.second == verdict; });
  };
  // Two fingers used in turn fail: when the first lifts nothing is pending, and the count is 1,
  // not 2.
  if (any(Verdict::Pending)) return Verdict::Pending;
  return fingers_.size() == fingersWanted_ && !any(Verdict::Failed) ? Verdict::Passed : Verdict::Failed;
}

}  // namespace jolo
