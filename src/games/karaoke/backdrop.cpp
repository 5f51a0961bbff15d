/*
 * Layers a plain rectangle, the cloth and a translucent tint, then colours the scene by changing
 * the tint's fill alone. A fade is kept as a colour step and a count of steps: to() works out
 * both, and fade(), called on every frame, spends them through set(). Since set() also stores the
 * colour it shows, a new fade can begin in the middle of an old one.
 */
#include "games/karaoke/backdrop.h"

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

constexpr Vector BAIZE_SIZE{480, 360};
constexpr float BAIZE_ALPHA = 0.9F;
constexpr float TINT_ALPHA = 0.8F;
constexpr Millis STEP_TIME = 30;

Color operator*(Color color, float factor) {
  return {color.red * factor, color.green * factor, color.blue * factor};
}

Color operator+(Color one, Color other) {
  return {one.red + other.red, one.green + other.green, one.blue + other.blue};
}

}  // namespace

std::unique_ptr<DisplayObject> createBaize(Services& app, float alpha) {
  auto baize = app.images.create("_games/images/baize.jpg", BAIZE_SIZE);
  baize->setPosition(BAIZE_SIZE / 2);
  baize->setAlpha(alpha);
  return baize;
}

Backdrop::Backdrop(Services& app, Orientation orientation) {
  const Rect screen = Rect::at({}, app.system.size(orientation));
  add<Rectangle>(screen);
  add(createBaize(app, BAIZE_ALPHA), screen.centre());
  tint_ = &add<Rectangle>(screen);
  tint_->setAlpha(TINT_ALPHA);
  app.engine.enterFrame.connect(*this, [this] { fade(); });
}

void Backdrop::set(Color rgb, float brightness) {
  color_ = rgb * brightness;
  tint_->setFillColor(color_);
}

// Counting the steps, where comparing colours would not, stops a fade that lands exactly on its target.
void Backdrop::to(Color rgb, Millis time, float brightness) {
  // At least one step, so a time of zero reaches the colour on the next frame. A time of 1000
  // gives 33.3 steps; the 33 whole ones that are taken cover 99% of the difference.
  const auto steps = static_cast<float>(std::max(1.0, time / STEP_TIME));
  // Brightness is worked into the step here, which is why fade() calls set() with the default
  // brightness of 1.
  step_ = (rgb * brightness + color_ * -1) * (1 / steps);
  stepsLeft_ = static_cast<int>(steps);
}

void Backdrop::fade() {
  if (stepsLeft_ == 0) return;
  --stepsLeft_;
  set(color_ + step_);
}

}  // namespace jolo::karaoke
