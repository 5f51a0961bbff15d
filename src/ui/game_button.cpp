/*
 * Keeps one action button in a corner and slides it in from, or out to, 100 units left of its
 * place. A swap chains the two: the old button leaves, and the end of that slide builds the new
 * one.
 */
#include "ui/game_button.h"

#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float SLIDE_DISTANCE = 100;
constexpr Millis SLIDE_TIME = 500;

}  // namespace

GameButton::GameButton(Services& app, const CornerOptions& corner) : app_(app), corner_(corner) {
  enter(ActionButton::Kind::ListenAgain);
}

void GameButton::exit(std::function<void()> onComplete) {
  slideTo(place_ - SLIDE_DISTANCE, std::move(onComplete));
}

void GameButton::swap(ActionButton::Kind kind) {
  exit([this, kind] { enter(kind); });
}

void GameButton::enter(ActionButton::Kind kind) {
  clear();
  button_ = &add<ActionButton>(app_, kind, corner_);
  // Read before the shift: this is the resting place that both slides are measured from.
  place_ = button_->x();
  button_->setX(place_ - SLIDE_DISTANCE);
  slideTo(place_, {});
}

void GameButton::slideTo(float x, std::function<void()> onComplete) {
  slide_.cancel();
  slide_ = app_.tween.create(
      *button_, {.time = SLIDE_TIME, .x = x, .transition = easing::inQuad, .onComplete = std::move(onComplete)});
}

}  // namespace jolo
