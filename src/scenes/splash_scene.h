// The first screen of every run: the edition's logo, for a moment.
#pragma once

#include "scenes/framed_scene.h"

namespace jolo {

class SplashScene : public FramedScene {
 public:
  explicit SplashScene(Services& app);
};

}  // namespace jolo
