#include "components/hud/clock_component.h"

#include <fmt/core.h>

#include "services/flow/manager.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis FADE_TIME = 100;
constexpr Millis RED_TIME = 1000;
constexpr int WARNING_SECONDS = 10;
constexpr Millis OFFSET_LAG = 50;

// At scale 1.
constexpr float DECIMALS_ROOM = 75;
constexpr float LINE_INSET = 45;
constexpr Vector DECIMALS_OFFSET{60, 4};
constexpr float DECIMALS_SCALE = 0.8F;

}  // namespace

ClockComponent::ClockComponent(Services& app, ClockOptions options)
    : app_(app),
      options_(std::move(options)),
      scale_(options_.scale.value_or(0.5F / app.system.gameScale)),
      watch_(app.timers),
      fade_(app.transitions, *this, FADE_TIME) {
  if (options_.underlay)
    add(app.images.create("images/clock_underlay.png", {240, 50}), digitsEnd() + Vector(-50, 2)).toBack();
  if (!options_.dumb) app.controller.addEventListener<EnterFrame>(*this, [this] { onEnterFrame(); });
  app.controller.addEventListener<ClockIncrementTime>(
      *this, [this](const auto& event) { addTime(event.number, event.showRed); });
  app.controller.onAction(*this, Action::ClockStop, [this] { stop(); });
  reset();
}

Millis ClockComponent::getTime() const {
  const Millis elapsed = options_.dumb ? options_.dumb() : watch_.elapsed();
  return isCountdown() ? std::max(0.0, length_ - elapsed) : elapsed;
}

void ClockComponent::reset(double seconds) {
  color_ = COLORS::TEAL;
  warnedAt_ = WARNING_SECONDS + 1;
  length_ = seconds * SECOND;
  watch_.reset(isCountdown() ? 0 : seconds * SECOND);
  show(Pace::Instant);
}

void ClockComponent::addTime(double seconds, bool showRed) {
  const Millis gone = (isCountdown() ? -seconds : seconds) * SECOND;
  if (options_.dumb) {
    length_ -= gone;
  } else {
    watch_.add(gone);
  }
  if (!showRed) return;
  color_ = COLORS::RED;
  app_.timers.after(*this, RED_TIME, [this] { color_ = COLORS::TEAL; });
}

void ClockComponent::show(Pace pace) {
  setAlpha(0);
  fade_.to(1, pace);
}

void ClockComponent::hide(Pace pace) {
  setAlpha(1);
  fade_.to(0, pace);
}

void ClockComponent::onEnterFrame() {
  const Millis time = getTime();
  if (isCountdown() && !isStopped() && !isPaused()) watchCountdown(time);
  update(time);
}

void ClockComponent::watchCountdown(Millis left) {
  const auto seconds = static_cast<int>(left / SECOND);
  color_ = seconds < WARNING_SECONDS ? COLORS::RED : COLORS::TEAL;
  if (seconds < WARNING_SECONDS && seconds < std::exchange(warnedAt_, seconds)) {
    app_.controller.dispatchEvent(LastTenSeconds{seconds});
  }
  if (left > 0) return;
  stop();  // first, because a listener may pause the clock, and a paused clock does not stop
  app_.controller.send(Action::ClockRunOut);
}

Vector ClockComponent::digitsEnd() const {
  const Vector screen = app_.system.size(options_.orientation);
  const float inset = LINE_INSET * scale_;
  return {screen.x - (options_.units == ClockOptions::Units::Seconds ? 0 : DECIMALS_ROOM * scale_),
          options_.bottom ? screen.y - inset : inset};
}

void ClockComponent::update(std::optional<Millis> time) {
  const Millis shown = (time ? *time : getTime()) + (options_.offset ? *options_.offset * SECOND - OFFSET_LAG : 0);
  const std::string text = fmt::format("{:4.2f}", shown / SECOND);
  const size_t point = text.size() - 3;
  const auto draw = [this](const std::string& digits, float scale, Vector end) {
    digits_.add(app_.bmf.newColoredString(digits, {.rgb = color_, .scale = scale, .align = Align::Right}), end);
  };

  digits_.clear();
  if (options_.units == ClockOptions::Units::Seconds) {
    draw(text.substr(0, point), scale_, digitsEnd());
  } else {
    draw(text.substr(0, point + 1), scale_, digitsEnd());
    draw(text.substr(point + 1), scale_ * DECIMALS_SCALE, digitsEnd() + DECIMALS_OFFSET * scale_);
  }
}

}  // namespace jolo
