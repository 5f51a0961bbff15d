// The lesson menu of the editions that have more than one lesson. It also decides when to ask for a rating.
#pragma once

#include "scenes/framed_scene.h"

namespace jolo {

class MenuScene : public FramedScene {
 public:
  MenuScene(Services& app, const SceneParams& params);

 private:
  void addButtons();
  void askForRating(Vector buttonPosition);
};

}  // namespace jolo
