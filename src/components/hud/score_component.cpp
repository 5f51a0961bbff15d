/*
 * Holds a value and a total and shows them as a text that is rebuilt at every change. Changes pass
 * through reset(), whether they come from IncrementScore events, direct calls or the rolling of
 * animate(), and reset() ends in update(). The static helpers work out scale, alignment and
 * position from the options alone. That lets areaOf() measure a score before one exists, with the
 * same results as the text on screen.
 */
#include "components/hud/score_component.h"

#include <fmt/core.h>

#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis FADE_TIME = 100;
constexpr Vector INSET{16, 42};  // at scale 1
constexpr float BOTTOM_DROP = 5;
constexpr char SAMPLE_DIGIT = '0';  // the digits of every font are equally wide

Align alignment(const ScoreOptions& options) {
  // Giving x or y centres the text on that point and overrides left.
  return options.x || options.y ? Align::Center : options.left ? Align::Left : Align::Right;
}

}  // namespace

ScoreComponent::ScoreComponent(Services& app, ScoreOptions options)
    : app_(app),
      options_(std::move(options)),
      scale_(scaleOf(app, options_)),
      fade_(app.transitions, *this, FADE_TIME) {
  if (options_.underlay)
    add(app.images.create("images/clock_underlay.png", {240, 50}), textPosition(app, options_) - Vector(50, 20));
  // An event carries no total, so it raises the value and leaves the attempts as they are.
  app.controller.addEventListener<IncrementScore>(*this, [this](const auto& event) { increment(event.number); });
  setAlpha(options_.alpha);
  update();
}

double ScoreComponent::getPercent() const {
  // Rounds up: 1 of 3 gives 34. With no attempts yet it gives 0 and avoids dividing by zero.
  return total_ == 0 ? 0 : std::ceil(value_ * 100 / total_);
}

void ScoreComponent::reset(double value, double total) {
  value_ = value;
  total_ = total;
  update();
}

void ScoreComponent::increment(double value, double total) {
  const bool countsAttempts =
      options_.form == ScoreOptions::Form::Fraction || options_.form == ScoreOptions::Form::Percent;
  // From 3 of 4, increment(1, 1) gives 4 of 5. In the other two forms the total passed in is
  // ignored.
  reset(value_ + value, total_ + (countsAttempts ? total : 0));
}

void ScoreComponent::animate(double target, Millis time, std::function<void()> onComplete) {
  const auto roll = [this, from = value_, target](float progress) {
    // Whole numbers on the way, the exact target at the end: from 10 to 20, a progress of 0.55
    // shows 15. The value is worked out from the start value each time, so an increment made
    // during the roll is overwritten, while total_ is read afresh.
    reset(progress < 1 ? std::floor(std::lerp(from, target, progress)) : target, total_);
  };
  app_.tween.drive(
      *this, {.time = time, .transition = easing::inOutQuad, .onUpdate = roll, .onComplete = std::move(onComplete)});
}

void ScoreComponent::enter() {
  app_.tween.create(*this, {.time = FADE_TIME, .alpha = options_.alpha});
}

void ScoreComponent::exit() {
  app_.tween.create(*this, {.time = FADE_TIME, .alpha = 0});
}

Rect ScoreComponent::areaOf(Services& app, const ScoreOptions& options, int digits) {
  // A sample text that is measured and never added to the group. Its box is relative to its own
  // origin, hence the shift by textPosition().
  const auto text = app.bmf.newColoredString(std::string(digits, SAMPLE_DIGIT),
                                             {.scale = scaleOf(app, options), .align = alignment(options)});
  const Rect box = text->localBounds();
  return Rect::at(box.topLeft() + textPosition(app, options), box.size());
}

float ScoreComponent::scaleOf(const Services& app, const ScoreOptions& options) {
  return options.scale.value_or(0.5F / app.system.gameScale);
}

Vector ScoreComponent::textPosition(const Services& app, const ScoreOptions& options) {
  const Vector screen = app.system.size(options.orientation);
  // At scale 0.5 the inset is 8 by 21, so on a screen 320 high a bottom score stands at y = 320 -
  // 21 + 5 = 304.
  const Vector inset = INSET * scaleOf(app, options);
  return {options.x.value_or(options.left ? inset.x : screen.x - inset.x),
          options.y.value_or(options.bottom ? screen.y - inset.y + BOTTOM_DROP : inset.y)};
}

std::string ScoreComponent::text() const {
  switch (options_.form) {
    case ScoreOptions::Form::Fraction: return fmt::format("{}{} of {}", options_.prefix, value_, total_);
    case ScoreOptions::Form::Percent: return fmt::format("{}{}%", options_.prefix, getPercent());
    // This form leaves out the prefix.
    case ScoreOptions::Form::Seconds: return fmt::format("{:.2f}s", value_);
    default: return fmt::format("{}{}", options_.prefix, value_);
  }
}

void ScoreComponent::update() {
  if (text_) text_->remove();
  text_ = add(app_.bmf.newColoredString(text(), {.rgb = options_.rgb, .scale = scale_, .align = alignment(options_)}),
              textPosition(app_, options_));
  // Each update makes a new text, so the rotation has to be set again.
  text_->setRotation(options_.rotation);
}

}  // namespace jolo
