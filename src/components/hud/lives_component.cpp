/*
 * Keeps a row of heart pictures whose list is also the life count. reset() builds the row from the
 * right edge leftwards, and decrement() takes a heart off the list before fading its picture.
 * show() and hide() move the whole group sideways in game time, apart from an instant hide.
 */
#include "components/hud/lives_component.h"

#include "base/lists.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float HEART_SCALE = 0.7F;
constexpr float HEART_PITCH = 33 * HEART_SCALE;
constexpr Vector FIRST_HEART_INSET{21 * HEART_SCALE, 17};
constexpr float OUT_OF_SIGHT = 200;
constexpr Millis SLIDE_TIME = 400;
constexpr Millis LOSS_TIME = 700;

}  // namespace

LivesComponent::LivesComponent(Services& app, const LivesOptions& options) : app_(app), options_(options) {
  reset();
}

void LivesComponent::reset() {
  clear();
  hearts_.clear();
  const Vector screen = app_.system.size(options_.orientation);
  Vector place(screen.x - FIRST_HEART_INSET.x, options_.bottom ? screen.y - FIRST_HEART_INSET.y : FIRST_HEART_INSET.y);
  // lives() grows with each push_back, which ends the loop. On a screen 480 wide, three hearts
  // stand at x = 465.3, 442.2 and 419.1.
  for (; lives() < options_.totalLives; place.x -= HEART_PITCH) {
    auto& heart = add(app_.images.create("_games/fountain/images/heart.png", {30, 26}), place);
    heart.setScale(HEART_SCALE);
    heart.setAlpha(0.8F);
    hearts_.push_back(&heart);
  }
}

int LivesComponent::decrement() {
  DisplayObject* heart = pop(hearts_).value_or(nullptr);
  // With no hearts left, further calls give 0 and do not send NoLivesLeft again.
  if (!heart) return 0;
  // The heart no longer counts, but its picture stays until the tween removes it.
  app_.tween.create(*heart, {.time = LOSS_TIME, .scale = 1.5F, .alpha = 0, .onComplete = [heart] { heart->remove(); }});
  if (hearts_.empty()) app_.controller.send(Action::NoLivesLeft);
  return lives();
}

void LivesComponent::show() {
  app_.tween.create(*this, {.time = SLIDE_TIME, .x = 0, .transition = easing::outQuad});
}

void LivesComponent::hide(Pace pace) {
  if (pace == Pace::Instant) {
    setX(OUT_OF_SIGHT);
  } else {
    app_.tween.create(*this, {.time = SLIDE_TIME, .x = OUT_OF_SIGHT, .transition = easing::inQuad});
  }
}

}  // namespace jolo
