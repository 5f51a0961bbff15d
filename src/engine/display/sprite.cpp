#include "engine/display/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/draw_list.h"

namespace jolo {

Sprite::Sprite(ImageSheetPtr sheet, std::vector<Sequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  if (!sheet_ || sheet_->frames.empty() || sequences_.empty()) {
    throw std::invalid_argument("a sprite needs frames and a sequence");
  }
}

void Sprite::setSequence(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &Sequence::name);
  if (found != sequences_.end()) sequence_ = static_cast<size_t>(found - sequences_.begin());
  playing_ = false;
  setFrame(1);
}

void Sprite::setFrame(int frame) {
  frame_ = std::clamp(frame - 1, 0, std::max(0, current().count - 1));
  played_ = frame_ * current().time / stepsPerRun();
  ended_ = false;
}

void Sprite::play() {
  if (ended_) setFrame(1);
  playing_ = true;
}

void Sprite::play(std::string_view sequence) {
  setSequence(sequence);
  play();
}

// A bounce shows its two end frames once a run, and the others twice.
int Sprite::stepsPerRun() const {
  const int count = current().count;
  return std::max(1, current().loopDirection == LoopDirection::Bounce ? 2 * count - 2 : count);
}

void Sprite::advance(Millis elapsed) {
  const Sequence& run = current();
  if (!playing_ || run.time <= 0) return;
  played_ += elapsed;

  // Frames of 33 1/3 ms add up to a hair under a whole run, which must count as the whole run: the same rounding
  // for the end as for the step, or the last frame of a run would show the first one for a frame.
  constexpr double ROUNDING = 1e-6;
  const double runs = played_ / run.time + ROUNDING;
  if (run.loopCount > 0 && runs >= run.loopCount) {
    frame_ = run.loopDirection == LoopDirection::Bounce ? 0 : run.count - 1;
    playing_ = false;
    ended_ = true;
    return;
  }
  const int steps = stepsPerRun();
  const auto step = static_cast<int>(static_cast<long>(runs * steps) % steps);
  frame_ = step < run.count ? step : steps - step;
}

const SheetFrame& Sprite::shown() const {
  const int last = static_cast<int>(sheet_->frames.size()) - 1;
  return sheet_->frames[static_cast<size_t>(std::clamp(current().start - 1 + frame_, 0, last))];
}

Rect Sprite::localBounds() const {
  return Rect::around({}, shown().sourceSize);
}

Rect Sprite::storedBox() const {
  const SheetFrame& frame = shown();
  return Rect::at(frame.sourceCorner - frame.sourceSize / 2, frame.stored.size());
}

std::optional<Description> Sprite::describe() const {
  return Description{Description::Kind::Sprite, shown().name, fillColor()};
}

void Sprite::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  list.addQuad(toPixels, storedBox(), sheet_->texture, sheet_->uv(shown().stored), {fillColor(), alpha, blendMode()});
}

}  // namespace jolo
