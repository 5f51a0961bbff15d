/*
 * Draws the HUD's time from its own stopwatch on every frame event, or from the caller's function
 * when the clock is dumb. getTime turns elapsed time into time left for a countdown;
 * watchCountdown uses that to colour the digits, announce the last seconds and end the clock, and
 * update rebuilds the digit pictures. Drawing and areaOf both take their layout from piecesOf, so
 * the reserved area follows the drawn one. reset and addTime take seconds and convert them to
 * milliseconds.
 */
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
constexpr char SAMPLE_DIGIT = '0';  // the digits of every font are equally wide

}  // namespace

ClockComponent::ClockComponent(Services& app, ClockOptions options)
    : app_(app), options_(std::move(options)), watch_(app.timers), fade_(app.transitions, *this, FADE_TIME) {
  // digits_ joined the group as a member initializer, before this body runs, so the underlay has
  // to be sent behind it.
  if (options_.underlay)
    add(app.images.create("images/clock_underlay.png", {240, 50}), digitsEnd(app, options_) + Vector(-50, 2)).toBack();
  // Without the frame event a dumb countdown also gives no last-seconds warnings and does not send
  // ClockRunOut.
  if (!options_.dumb) app.controller.addEventListener<EnterFrame>(*this, [this] { onEnterFrame(); });
  app.controller.addEventListener<ClockIncrementTime>(
      *this, [this](const auto& event) { addTime(event.number, event.showRed); });
  app.controller.onAction(*this, Action::ClockStop, [this] { stop(); });
  reset();
}

Millis ClockComponent::getTime() const {
  const Millis elapsed = options_.dumb ? options_.dumb() : watch_.elapsed();
  // A countdown is held at 0: 61 s gone of 60 s gives 0, not -1000.
  return isCountdown() ? std::max(0.0, length_ - elapsed) : elapsed;
}

void ClockComponent::reset(double seconds) {
  color_ = COLORS::TEAL;
  // One above the threshold, so that the first second below it already counts as new.
  warnedAt_ = WARNING_SECONDS + 1;
  length_ = seconds * SECOND;
  // For 30 s, a countdown stores 30000 as its length and starts the watch at 0, while a stopwatch
  // starts the watch at 30000.
  watch_.reset(isCountdown() ? 0 : seconds * SECOND);
  show(Pace::Instant);
}

void ClockComponent::addTime(double seconds, bool showRed) {
  // Expressed as elapsed time: gaining 5 s is +5000 for a stopwatch but -5000 for a countdown,
  // which leaves more time to go.
  const Millis gone = (isCountdown() ? -seconds : seconds) * SECOND;
  if (options_.dumb) {
    // The caller's time cannot be shifted, so a countdown's length is changed instead; subtracting
    // the negative amount lengthens it.
    length_ -= gone;
  } else {
    watch_.add(gone);
  }
  if (!showRed) return;
  color_ = COLORS::RED;
  app_.timers.after(*this, RED_TIME, [this] { color_ = COLORS::TEAL; });
}

void ClockComponent::show(Pace pace) {
  // Set first, so that the fade starts from nothing even when the clock is already visible.
  setAlpha(0);
  fade_.to(1, pace);
}

void ClockComponent::hide(Pace pace) {
  setAlpha(1);
  fade_.to(0, pace);
}

void ClockComponent::onEnterFrame() {
  const Millis time = getTime();
  // A stopped countdown may stand at 0; without this test it would send ClockRunOut again on every
  // frame.
  if (isCountdown() && !isStopped() && !isPaused()) watchCountdown(time);
  update(time);
}

void ClockComponent::watchCountdown(Millis left) {
  const auto seconds = static_cast<int>(left / SECOND);
  color_ = seconds < WARNING_SECONDS ? COLORS::RED : COLORS::TEAL;
  // The exchange remembers the last second seen, so many frames within one second give one event.
  // The cast truncates, so the first warning is 9, at just under 10 s. If added time lifts the
  // count from 3 to 8, nothing is sent until it falls to 7.
  if (seconds < WARNING_SECONDS && seconds < std::exchange(warnedAt_, seconds)) {
    app_.controller.dispatchEvent(LastTenSeconds{seconds});
  }
  if (left > 0) return;
  stop();  // first, because a listener may pause the clock, and a paused clock does not stop
  app_.controller.send(Action::ClockRunOut);
}

// Builds the text pictures for a sample such as "000.00", moves their bounds to where update would
// place them, and joins the boxes. Nothing is added to the display group.
Rect ClockComponent::areaOf(Services& app, const ClockOptions& options, int digits) {
  std::optional<Rect> area;
  for (const Piece& piece : piecesOf(app, options, std::string(digits, SAMPLE_DIGIT) + ".00")) {
    const auto text = app.bmf.newColoredString(piece.digits, {.scale = piece.scale, .align = Align::Right});
    const Rect box = text->localBounds();
    const Rect placed = Rect::at(box.topLeft() + piece.end, box.size());
    area = area ? area->joined(placed) : placed;
  }
  return *area;
}

std::vector<ClockComponent::Piece> ClockComponent::piecesOf(const Services& app, const ClockOptions& options,
                                                            const std::string& text) {
  const float scale = scaleOf(app, options);
  const Vector end = digitsEnd(app, options);
  // The text must end in a point and two decimals: in "75.32" the point is at 2, giving "75." and
  // "32", or just "75" for whole seconds.
  const size_t point = text.size() - 3;
  if (options.units == ClockOptions::Units::Seconds) return {{text.substr(0, point), scale, end}};
  return {{text.substr(0, point + 1), scale, end},
          {text.substr(point + 1), scale * DECIMALS_SCALE, end + DECIMALS_OFFSET * scale}};
}

float ClockComponent::scaleOf(const Services& app, const ClockOptions& options) {
  return options.scale.value_or(0.5F / app.system.gameScale);
}

Vector ClockComponent::digitsEnd(const Services& app, const ClockOptions& options) {
  const Vector screen = app.system.size(options.orientation);
  const float scale = scaleOf(app, options);
  const float inset = LINE_INSET * scale;
  // Hundredths need room on the right: at scale 0.5 the whole seconds end 37.5 from the screen's
  // edge.
  return {screen.x - (options.units == ClockOptions::Units::Seconds ? 0 : DECIMALS_ROOM * scale),
          options.bottom ? screen.y - inset : inset};
}

void ClockComponent::update(std::optional<Millis> time) {
  // An offset of 2 adds 1950 ms to the digits, and leaves getTime and the warnings as they were.
  const Millis shown = (time ? *time : getTime()) + (options_.offset ? *options_.offset * SECOND - OFFSET_LAG : 0);
  // The old pictures must go first, or the new digits would be drawn over them.
  digits_.clear();
  for (const Piece& piece : piecesOf(app_, options_, fmt::format("{:4.2f}", shown / SECOND))) {
    digits_.add(app_.bmf.newColoredString(piece.digits, {.rgb = color_, .scale = piece.scale, .align = Align::Right}),
                piece.end);
  }
}

}  // namespace jolo
