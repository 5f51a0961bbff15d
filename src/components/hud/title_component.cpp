/*
 * Shows one banner at a time as a chain of steps: enter() slides it in, on() holds it, exit()
 * slides it out. Each step starts the next from its callback. All the slides and triggers belong
 * to run_, so hide() can break the chain at any point by cancelling that scope. show() begins with
 * hide(), which is how a new banner replaces an old one.
 */
#include "components/hud/title_component.h"

#include "base/math.h"
#include "config/switches.h"
#include "services/audio/sfx.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis SLIDE_TIME = 400;
constexpr float SHORTEST_TRAVEL = 320;
constexpr float UNDERLAY_HEIGHT = 75;

// By value: the callback may show the next banner, which replaces it.
void call(std::function<void()> callback) {  // NOLINT(performance-unnecessary-value-param)
  // Either callback may be left empty.
  if (callback) callback();
}

}  // namespace

TitleComponent::TitleComponent(Services& app, const TitleOptions& options)
    : app_(app), screen_(app.system.size(options.orientation)), travel_(std::max(screen_.x, SHORTEST_TRAVEL)) {
  if (options.underlay) add(app.images.create("images/title_underlay.png", {screen_.x, UNDERLAY_HEIGHT}), screen_ / 2);
  hide();
}

void TitleComponent::show(TitleShowSpec spec) {
  hide();
  spec_ = std::move(spec);
  if (!spec_.mute) app_.sfx.play(spec_.sound, spec_.volume);

  const float scale = spec_.textScale.value_or(0.44F / app_.system.gameScale);
  if (text_) text_->remove();
  text_ = add(
      app_.bmf.newColoredString(spec_.title, {.rgb = spec_.rgb, .scale = scale, .align = Align::Center, .big = true}),
      screen_ / 2);
  setX(travel_);

  // The banner stays invisible, but both callbacks still come, so a game that waits for them goes
  // on.
  if (app_.switches.DISABLE_TITLES) {
    app_.trigger.create(run_, 1, [this] { call(spec_.onWaiting); });
    app_.trigger.create(run_, 1, [this] { call(spec_.onComplete); });
  } else {
    enter();
  }
}

void TitleComponent::hide() {
  run_.cancelAll();
  setX(-travel_);
  setVisible(false);
}

void TitleComponent::enter() {
  setVisible(true);
  slide(0, easing::outQuad, [this] { on(); });
}

void TitleComponent::on() {
  // Set before the callback. If onWaiting shows another banner, hide() then cancels this trigger
  // too; set afterwards, it would cut the new banner short.
  app_.trigger.create(run_, spec_.onTime, [this] { exit(); });
  call(spec_.onWaiting);
}

void TitleComponent::exit() {
  slide(-travel_, easing::inQuad, [this] {
    // Hidden before the callback, or a banner shown by onComplete would be hidden at once.
    hide();
    call(spec_.onComplete);
  });
}

void TitleComponent::slide(float to, Easing easing, std::function<void()> onComplete) {
  // The starting x is read when the slide is created, so it sets off from wherever the banner
  // stands.
  app_.tween.drive(run_, {.time = SLIDE_TIME,
                          .transition = easing,
                          .onUpdate = [this, from = x(), to](float progress) { setX(interpolate(progress, from, to)); },
                          .onComplete = std::move(onComplete)});
}

}  // namespace jolo
