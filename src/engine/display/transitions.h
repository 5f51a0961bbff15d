// Moves the properties of display objects to new values over time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/easing.h"
#include "engine/time/timers.h"

namespace jolo {

struct TransitionParams {
  Millis time = 500;
  Millis delay = 0;
  std::optional<Vector> position;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> scale;
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  Easing transition = easing::linear;
  std::function<void(float progress)> onUpdate;  // every frame, with the eased share of the way
  std::function<void()> onComplete;
  std::string_view tag;  // a literal
};

class Transition;

class Transitions {
 public:
  explicit Transitions(const Timers& timers) : timers_(timers) {}

  // The target owns the transition and its callbacks. Start values are taken when the delay is over.
  Transition to(DisplayObject& target, TransitionParams params);
  // For anything that is not a property: only the callbacks run.
  Transition drive(const Owner& owner, TransitionParams params);

  void pause(std::string_view tag);
  void resume(std::string_view tag);
  void cancel(std::string_view tag);

  // The engine's side.
  void update();

 private:
  friend class Transition;
  class Run;

  Transition start(const Owner& owner, DisplayObject* target, TransitionParams params);

  const Timers& timers_;
  std::vector<std::shared_ptr<Run>> runs_;
};

// Refers to a transition without keeping it. Every operation does nothing once the transition is over.
class Transition {
 public:
  Transition() = default;

  bool running() const;
  void cancel();

 private:
  friend class Transitions;
  explicit Transition(std::weak_ptr<Transitions::Run> run) : run_(std::move(run)) {}

  std::weak_ptr<Transitions::Run> run_;
};

}  // namespace jolo
