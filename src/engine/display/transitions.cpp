/*
 * Each transition is a Run, kept in runs_ and referred to weakly by the Transition its caller
 * gets. update() moves the runs once a frame by the timers' clock. Arrival, cancelling and the
 * death of the owner all show as a lifeline that is no longer alive, and the next update() drops
 * such runs, so callbacks may cancel while the list is being walked.
 */
#include "engine/display/transitions.h"

#include <algorithm>

#include "base/math.h"

namespace jolo {

class Transitions::Run {
 public:
  Run(const Owner& owner, DisplayObject* target, TransitionParams params, Millis now)
      : params_(std::move(params)), owner_(owner.lifeline()), target_(target), start_(now + params_.delay) {
    spellOutShorthands();
    // Without a delay the start is fixed here, so changes the app makes to the target before the
    // first frame do not shift it.
    if (params_.delay <= 0) takeStartValues();
  }

  std::string_view tag() const { return params_.tag; }
  bool isOver() const { return !owner_.alive(); }
  void cancel() { owner_ = {}; }

  void pause(Millis now) {
    if (!pausedAt_) pausedAt_ = now;
  }

  // Moves the start by the length of the pause, which also stretches a delay. Started at 1000,
  // paused at 1200 and resumed at 1700, a run counts from 1500 and is still 200 in.
  void resume(Millis now) {
    if (pausedAt_) start_ += now - *std::exchange(pausedAt_, std::nullopt);
  }

  void update(Millis now) {
    // The target is the owner itself, so target_ may be used only after this test has found the
    // owner alive.
    if (isOver() || pausedAt_ || now < start_) return;
    if (!started_) takeStartValues();

    constexpr Millis ROUNDING = 1e-6;
    // The tolerance accepts a frame time that rounding left a hair short. A time of 0 arrives at
    // once and never reaches the division below.
    const bool arrived = now - start_ + ROUNDING >= params_.time;
    const float progress = arrived ? 1 : params_.transition(static_cast<float>((now - start_) / params_.time));
    if (target_) moveTarget(progress);
    if (params_.onUpdate) params_.onUpdate(progress);
    // onUpdate may have cancelled the run or ended its owner, and then onComplete stays silent.
    if (!arrived || isOver()) return;
    // Ended before the callback, so that running() is already false inside it and an exception
    // cannot make it complete twice.
    cancel();
    if (params_.onComplete) params_.onComplete();
  }

 private:
  // The shorthands win: a scale of 2 beside an xScale of 3 gives 2 both ways.
  void spellOutShorthands() {
    if (params_.position) {
      params_.x = params_.position->x;
      params_.y = params_.position->y;
    }
    if (params_.scale) params_.xScale = params_.yScale = params_.scale;
  }

  void takeStartValues() {
    started_ = true;
    if (target_) from_ = {target_->position(), target_->scale(), target_->rotation(), target_->alpha()};
  }

  // Properties without a goal keep their present value, so transitions of different ones can share a target.
  void moveTarget(float progress) {
    const auto value = [progress](float from, std::optional<float> to, float present) {
      return to ? std::lerp(from, *to, progress) : present;
    };
    DisplayObject& object = *target_;
    object.setPosition(
        {value(from_.position.x, params_.x, object.x()), value(from_.position.y, params_.y, object.y())});
    object.setScale({value(from_.scale.x, params_.xScale, object.scale().x),
                     value(from_.scale.y, params_.yScale, object.scale().y)});
    object.setRotation(value(from_.rotation, params_.rotation, object.rotation()));
    object.setAlpha(value(from_.alpha, params_.alpha, object.alpha()));
  }

  struct Pose {
    Vector position;
    Vector scale;
    float rotation = 0;
    float alpha = 1;
  };

  TransitionParams params_;
  Lifeline owner_;
  DisplayObject* target_;  // the owner itself, if any
  Millis start_;
  std::optional<Millis> pausedAt_;
  Pose from_;
  bool started_ = false;
};

Transition Transitions::to(DisplayObject& target, TransitionParams params) {
  return start(target, &target, std::move(params));
}

Transition Transitions::drive(const Owner& owner, TransitionParams params) {
  return start(owner, nullptr, std::move(params));
}

Transition Transitions::start(const Owner& owner, DisplayObject* target, TransitionParams params) {
  // Runs live on the heap, so the one being updated stays put when a callback makes the vector
  // grow.
  return Transition(runs_.emplace_back(std::make_shared<Run>(owner, target, std::move(params), timers_.now())));
}

void Transitions::pause(std::string_view tag) {
  for (const auto& run : runs_) {
    if (run->tag() == tag) run->pause(timers_.now());
  }
}

void Transitions::resume(std::string_view tag) {
  for (const auto& run : runs_) {
    if (run->tag() == tag) run->resume(timers_.now());
  }
}

void Transitions::cancel(std::string_view tag) {
  for (const auto& run : runs_) {
    if (run->tag() == tag) run->cancel();
  }
}

void Transitions::update() {
  std::erase_if(runs_, [](const auto& run) { return run->isOver(); });
  // By index: callbacks append runs, which wait for the next frame.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) runs_[i]->update(timers_.now());
}

bool Transition::running() const {
  const auto run = run_.lock();
  return run && !run->isOver();
}

void Transition::cancel() {
  if (const auto run = run_.lock()) run->cancel();
}

}  // namespace jolo
