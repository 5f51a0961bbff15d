/*
 * Opens the store's rating on a press, or runs the caller's action instead. cta() schedules a show
 * on the same icon: sparkles after 1500 ms, then at 2000 ms a pulse, a wobble and a caption
 * together. The pulse changes only the scale and the wobble only the rotation, so the two can
 * overlap.
 */
#include "ui/settings/review_button.h"

#include "engine/engine.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/particles.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "services/social/promote.h"
#include "ui/small_print.h"

namespace jolo {
namespace {

using LabelKind = ReviewButtonOptions::Label;

constexpr std::string_view LABEL = "SETTINGS_REVIEW_APP";
constexpr Vector SMALL_LABEL_OFFSET{25, 10};
constexpr float SMALL_LABEL_SCALE = 0.25F;

constexpr Millis SPARKLE_DELAY = 1500;
constexpr Millis DANCE_DELAY = SPARKLE_DELAY + 500;
constexpr Millis PULSE_TIME = 400;  // each way
constexpr float PULSE_SCALE = 1.3F;
constexpr Millis SWING_TIME = 2 * PULSE_TIME / 3;  // three swings take as long as the pulse
constexpr float SWING_DEGREES = 10;
constexpr Millis CAPTION_TIME = 1400;
constexpr Vector CAPTION_OFFSET{25, 8};
constexpr float CAPTION_RUN_UP = 100;

}  // namespace

// A caller's action also empties the name, which turns off the report in IconButton. The base
// draws only the usual label; the small one is added here, and None gets neither.
ReviewButton::ReviewButton(Services& app, const ReviewButtonOptions& options)
    : IconButton(app, {.stem = "review_button",
                       .position = options.position,
                       .label = options.text == LabelKind::Usual ? LABEL : "",
                       .name = options.action ? "" : "review_button",
                       .action = options.action ? options.action : [&app] { app.promote.rateApp(); }}) {
  // This group is created after the base's icon and label and would lie over them; at the back,
  // the sparkles show behind the icon.
  effects_.toBack();
  if (options.text == LabelKind::Small) {
    add(app.bmf.newColoredString(app.translation.get(LABEL), {.scale = SMALL_LABEL_SCALE}),
        options.position + SMALL_LABEL_OFFSET);
  }
}

void ReviewButton::cta() {
  app_.trigger.create(*this, SPARKLE_DELAY, [this] { app_.particles.emit("focus", effects_, icon().position()); });
  app_.trigger.create(*this, DANCE_DELAY, [this] {
    pulse();
    wobble();
    showCaption();
  });
}

void ReviewButton::pulse() {
  app_.tween.create(icon(), {.time = PULSE_TIME, .scale = PULSE_SCALE});
  // Delayed by the length of the growth, so shrinking starts as that ends and the pulse lasts 800
  // ms.
  app_.tween.create(icon(), {.time = PULSE_TIME, .delay = PULSE_TIME, .scale = 1});
}

// Turns to 10 degrees, across to -10 and back to 0, each in about 267 ms. The middle swing covers
// 20 degrees at an even speed, which is also the speed at which the quadratic easings end the
// first swing and start the last, so the joins are smooth.
void ReviewButton::wobble() {
  const auto swing = [this](int turn, float degrees, Easing easing) {
    app_.tween.create(icon(),
                      {.time = SWING_TIME, .delay = turn * SWING_TIME, .rotation = degrees, .transition = easing});
  };
  swing(0, SWING_DEGREES, easing::inQuad);
  swing(1, -SWING_DEGREES, easing::linear);
  swing(2, 0, easing::outQuad);
}

void ReviewButton::showCaption() {
  const Vector place = icon().position() + CAPTION_OFFSET;
  auto& caption = add<Text>(app_.engine.systemFont, app_.translation.get("DIALOG_RATE_TITLE"), SMALL_PRINT);
  // With the anchor on the left edge, x is where the text begins: for an icon at x = 200 it runs
  // from 325 to 225.
  caption.setAnchor({0, 0.5F});
  caption.setPosition(place + Vector(CAPTION_RUN_UP, 0));
  caption.setAlpha(0);
  app_.tween.create(caption, {.time = CAPTION_TIME, .x = place.x, .alpha = 1, .transition = easing::outBounce});
}

}  // namespace jolo
