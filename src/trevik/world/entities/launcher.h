// The slingshot: the player drags the ball back from its start point and lets go.
#pragma once

#include "trevik/world/entities/shooter.h"

namespace jolo::trevik {

class Launcher : public Shooter {
 public:
  explicit Launcher(const LauncherOptions& options) : Shooter("Launcher", options) {}

  void handleFired() override;

 private:
  Vector start() const override;
  void onTouch(const TouchEvent& event, Vector point) override;
  void handleAdded() override;
  void handleFrame() override;
  const GameProps& props() const;

  Handle<DisplayObject> band_;
};

}  // namespace jolo::trevik
