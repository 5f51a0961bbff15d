/*
 * Turns the touches of one finger into the position of a row along the chosen axis. During a drag
 * the row follows the finger directly; when the touch is over, restingPlace() picks a target and
 * onEnterFrame() glides there, a share of the way each frame. drag_ and target_ tell the two
 * stages apart, and a new touch stops a glide.
 */
#include "ui/scroller.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float TAP_DISTANCE = 15;
constexpr float BAND_SOFTNESS = 30;
constexpr float FLING_MOVES = 10;  // a fling goes on for this many of its last move
constexpr float MOVE_DECAY = 0.9F;
constexpr float SMALLEST_STEP = 0.01F;

}  // namespace

Scroller::Scroller(Services& app, DisplayObject& row, ScrollerOptions options)
    : app_(app), row_(row), options_(std::move(options)) {
  // A row too short to scroll rests at its start.
  options_.lowest = std::min(options_.lowest, options_.highest);
  app.engine.enterFrame.connect(*this, [this] { onEnterFrame(); });
}

bool Scroller::onTouch(DisplayObject& touched, const TouchEvent& touch) {
  if (touch.began()) {
    app_.input.setFocus(touched, touch.id);
    drag_ = Drag{touch.id, position() - along(touch.position)};
    target_.reset();
    return false;
  }
  if (!drag_ || drag_->touchID != touch.id) return false;

  if (touch.moved()) {
    const float to = stretched(drag_->grip + along(touch.position));
    lastMove_ = to - position();
    drag_->distance += std::abs(lastMove_);
    setPosition(to);
    return false;
  }
  // This is the length of the whole path, so a finger that wanders off and comes back does not
  // count as a tap.
  const float distance = std::exchange(drag_, std::nullopt)->distance;
  target_ = restingPlace(touch.ended());
  return touch.ended() && distance < TAP_DISTANCE;
}

void Scroller::setPosition(float position) {
  Vector place = row_.position();
  place.*options_.axis = position;
  row_.setPosition(place);
}

// In the units that the row moves by, so that it keeps up with the finger however the screen scales its parents.
float Scroller::along(Vector contentPoint) const {
  const Vector point = row_.parent() ? row_.parent()->contentToLocal(contentPoint) : contentPoint;
  return point.*options_.axis;
}

float Scroller::stretched(float pulledTo) const {
  const float end = std::clamp(pulledTo, options_.lowest, options_.highest);
  // The further the pull, the less the row gives, and it stays short of reach. With a reach of
  // 190, a pull of 90 past the end gives 190 - 190 / sqrt(4) = 95.
  const float give = options_.reach - options_.reach / std::sqrt(std::abs(pulledTo - end) / BAND_SOFTNESS + 1);
  return end + std::copysign(give, pulledTo - end);
}

float Scroller::restingPlace(bool flung) const {
  const auto withinEnds = [this](float place) { return std::clamp(place, options_.lowest, options_.highest); };
  // A row pulled past an end goes back to that end, without a fling or a snap.
  if (withinEnds(position()) != position()) return withinEnds(position());
  const float heading = withinEnds(position() + (flung ? FLING_MOVES * lastMove_ : 0));
  return options_.snap ? options_.snap(heading) : heading;
}

void Scroller::onEnterFrame() {
  // This runs during a drag too, so a finger that rests before it lifts hardly flings: after ten
  // still frames about a third of the move is left.
  lastMove_ *= MOVE_DECAY;
  if (!target_) return;
  const float step = (*target_ - position()) / options_.glideDivisor;
  // Ever smaller steps would not quite arrive, so the last one lands on the target itself and ends
  // the glide.
  setPosition(std::abs(step) > SMALLEST_STEP ? position() + step : *std::exchange(target_, std::nullopt));
}

}  // namespace jolo
