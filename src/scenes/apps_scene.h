// The maker's other apps, as a row of cards.
#pragma once

#include "scenes/framed_scene.h"

namespace jolo {

class AppsScene : public FramedScene {
 public:
  explicit AppsScene(Services& app);

 private:
  void addBackdrop();
  void addStrip();
  void addSidePanel();
};

}  // namespace jolo
