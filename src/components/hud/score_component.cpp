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

}  // namespace

ScoreComponent::ScoreComponent(Services& app, ScoreOptions options)
    : app_(app),
      options_(std::move(options)),
      scale_(options_.scale.value_or(0.5F / app.system.gameScale)),
      fade_(app.transitions, *this, FADE_TIME) {
  if (options_.underlay)
    add(app.images.create("images/clock_underlay.png", {240, 50}), textPosition() - Vector(50, 20));
  app.controller.addEventListener<IncrementScore>(*this, [this](const auto& event) { increment(event.number); });
  setAlpha(options_.alpha);
  update();
}

double ScoreComponent::getPercent() const {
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
  reset(value_ + value, total_ + (countsAttempts ? total : 0));
}

void ScoreComponent::animate(double target, Millis time, std::function<void()> onComplete) {
  const auto roll = [this, from = value_, target](float progress) {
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

Vector ScoreComponent::textPosition() const {
  const Vector screen = app_.system.size(options_.orientation);
  const Vector inset = INSET * scale_;
  return {options_.x.value_or(options_.left ? inset.x : screen.x - inset.x),
          options_.y.value_or(options_.bottom ? screen.y - inset.y + BOTTOM_DROP : inset.y)};
}

std::string ScoreComponent::text() const {
  switch (options_.form) {
    case ScoreOptions::Form::Fraction: return fmt::format("{}{} of {}", options_.prefix, value_, total_);
    case ScoreOptions::Form::Percent: return fmt::format("{}{}%", options_.prefix, getPercent());
    case ScoreOptions::Form::Seconds: return fmt::format("{:.2f}s", value_);
    default: return fmt::format("{}{}", options_.prefix, value_);
  }
}

void ScoreComponent::update() {
  const Align align = options_.x || options_.y ? Align::Center : options_.left ? Align::Left : Align::Right;
  if (text_) text_->remove();
  text_ =
      add(app_.bmf.newColoredString(text(), {.rgb = options_.rgb, .scale = scale_, .align = align}), textPosition());
  text_->setRotation(options_.rotation);
}

}  // namespace jolo
