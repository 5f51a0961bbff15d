// The throwing area: the ball follows the finger, and flies on when the finger lifts or leaves the area.
#pragma once

#include "trevik/world/entities/shooter.h"

namespace jolo::trevik {

class Flinger : public Shooter {
 public:
  explicit Flinger(const LauncherOptions& options) : Shooter("Flinger", options) {}

  void handleFired() override;

 private:
  Vector start() const override;
  void onTouch(const TouchEvent& event, Vector point) override;
  void handleAdded() override;
  void handleRemoved() override;

  bool usesFirstArea() const;
  Rect area() const;
  void addGuideLine();
  void grab();
  void letGo();

  Handle<TouchJoint> joint_;
};

}  // namespace jolo::trevik
