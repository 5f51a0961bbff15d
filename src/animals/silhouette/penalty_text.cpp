/*
 * Shows the added seconds as a red text that grows, heads for the clock and fades, and then
 * charges them to the clock through an event.
 */
#include "animals/silhouette/penalty_text.h"

#include <fmt/core.h>

#include "config/layout.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/services.h"

namespace jolo::silhouette {
namespace {

constexpr float TEXT_SCALE = 0.3F;
constexpr Vector CLOCK_INSET{60, 20};  // from the bottom right corner

}  // namespace

void showPenalty(Services& app, Group& layer, int seconds, Vector position) {
  if (seconds == 0) return;
  auto& text = layer.add(app.bmf.newColoredString(fmt::format("+{}.00", seconds),
                                                  {.rgb = COLORS::RED, .scale = TEXT_SCALE, .align = Align::Center}),
                         position);
  // The reference is to the text in the layer and not to a local object, so the callback can run
  // after this function has returned.
  const auto charge = [&app, &text, seconds] {
    text.remove();
    app.controller.dispatchEvent(ClockIncrementTime{.number = static_cast<double>(seconds), .showRed = true});
  };
  const Vector clock = app.system.size() - CLOCK_INSET;
  app.tween.create(text, {.time = 300, .scale = 1.5F, .transition = easing::inQuad});
  app.tween.create(text, {.time = 700, .delay = 500, .position = clock, .scale = 1, .transition = easing::outQuad});
  // The fade ends at 900 ms, while the flight is timed to last until 1200. The text is thus
  // removed on its way, and the clock gains the seconds at that moment.
  app.tween.create(text, {.time = 100, .delay = 800, .alpha = 0, .onComplete = charge});
}

}  // namespace jolo::silhouette
