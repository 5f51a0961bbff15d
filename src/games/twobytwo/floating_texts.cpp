/*
 * Writes a reward where a group was cleared, lets it swell, and flies the points to the top left
 * and the seconds to the top right. Both take the same path through write() and fly(), and the
 * event that credits them is dispatched from the callback at the end of the flight. The tweens of
 * a text are timed against each other by their delays.
 */
#include "games/twobytwo/floating_texts.h"

#include "base/math.h"
#include "config/layout.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/services.h"

namespace jolo::twobytwo {
namespace {

constexpr Millis SWELL_TIME = 300;
constexpr Millis TAKE_OFF = 500;
constexpr Millis FLIGHT_TIME = 700;
constexpr Millis FADE_TIME = 100;

constexpr float TEXT_SCALE = 0.3F;
constexpr float SWOLLEN_SCALE = 2;
constexpr Vector HALF_GAP{0, 30};    // between the points and the seconds
constexpr Vector HUD_INSET{30, 20};  // of the score and the clock, from their corners

}  // namespace

void FloatingTexts::show(Reward reward, Vector place) {
  if (reward.seconds == 0) {
    showPoints(reward.points, place);
  } else {
    showPoints(reward.points, place - HALF_GAP);
    showBonus(reward.seconds, place + HALF_GAP);
  }
}

void FloatingTexts::showPoints(int points, Vector place) {
  fly(write(std::to_string(points), COLORS::ORANGE, place), HUD_INSET,
      [this, points] { app_.controller.dispatchEvent(IncrementScore{points}); });
}

void FloatingTexts::showBonus(int seconds, Vector place) {
  DisplayObject& text = write("+" + std::to_string(seconds), COLORS::TEAL, place);
  // Sounds as the text sets off, not when it appears.
  app_.trigger.create(text, TAKE_OFF, [this, seconds] { app_.sfx.play(sfx_.bonus(seconds)); });
  fly(text, {screenWidth() - HUD_INSET.x, HUD_INSET.y},
      [this, seconds] { app_.controller.dispatchEvent(ClockIncrementTime{.number = static_cast<double>(seconds)}); });
}

// A long number over an outer column moves inward, so that all of it stays on the screen as it swells.
DisplayObject& FloatingTexts::write(const std::string& text, Color color, Vector place) {
  auto& label = add(app_.bmf.newColoredString(text, {.rgb = color, .scale = TEXT_SCALE, .align = Align::Center}));
  // Half of the swollen width: a text 60 wide swells to 120, so its centre stays at least 60 from
  // either edge.
  const float reach = label.bounds().width() * SWOLLEN_SCALE / 2;
  label.setPosition({constrain(place.x, reach, screenWidth() - reach), place.y});
  return label;
}

void FloatingTexts::fly(DisplayObject& text, Vector goal, std::function<void()> onArrival) {
  const auto arrive = [&text, onArrival = std::move(onArrival)] {
    text.remove();
    onArrival();
  };
  Tween& tween = app_.tween;
  // Done after 300 ms, so the text rests for 200 before the flight takes over its scale.
  tween.create(text, {.time = SWELL_TIME, .scale = SWOLLEN_SCALE, .transition = easing::inQuad});
  tween.create(text,
               {.time = FLIGHT_TIME, .delay = TAKE_OFF, .position = goal, .scale = 1, .transition = easing::outQuad});
  // Begins at 500 + 700 - 100 = 1100 ms and ends at 1200 together with the flight, so that its
  // completion can stand for the arrival.
  tween.create(text,
               {.time = FADE_TIME, .delay = TAKE_OFF + FLIGHT_TIME - FADE_TIME, .alpha = 0, .onComplete = arrive});
}

float FloatingTexts::screenWidth() const {
  return app_.system.size(Orientation::Portrait).x;
}

}  // namespace jolo::twobytwo
