// Base of every activity's scene: it hears the flow steps, and leaves for the lesson screen when told to.
#pragma once

#include "config/layout.h"
#include "services/flow/scene.h"

namespace jolo {

// From now on the scene's x runs along the screen's height; see Layout::size.
void turnToPortrait(Services& app, Scene& scene);

class Activity : public Scene {
 protected:
  explicit Activity(Services& app, Orientation orientation = Orientation::Landscape);

  // The game's timers, tweens and frame event have been dealt with by the time these run.
  virtual void onPause() {}
  virtual void onResume() {}
  virtual void onReplay() = 0;
  virtual void onMenu();
};

}  // namespace jolo
