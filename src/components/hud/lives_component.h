// The HUD's row of hearts, which a game takes away one by one.
#pragma once

#include <vector>

#include "config/layout.h"
#include "engine/display/group.h"
#include "ui/fade.h"

namespace jolo {

struct Services;

struct LivesOptions {
  Orientation orientation = Orientation::Landscape;
  bool bottom = false;
  int totalLives = 3;
};

class LivesComponent : public Group {
 public:
  LivesComponent(Services& app, const LivesOptions& options);

  int lives() const { return static_cast<int>(hearts_.size()); }
  // Gives the lives left, and sends NoLivesLeft as the last one goes.
  int decrement();
  void reset();

  void show();
  void hide(Pace pace = Pace::Fade);

 private:
  Services& app_;
  LivesOptions options_;
  std::vector<DisplayObject*> hearts_;  // from right to left
};

}  // namespace jolo
