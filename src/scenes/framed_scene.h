// Base of the screens outside the games. They lay themselves out in a frame that is the design space, but for the
// wide phone, where it keeps its full height and reaches out on both sides.
#pragma once

#include "services/flow/scene.h"

namespace jolo {

class Image;

class FramedScene : public Scene {
 protected:
  explicit FramedScene(Services& app);

  const Rect& frame() const { return frame_; }
  Image& addFullFrameImage(Group& layer, const std::string& file);
  // The edition's name and version in small print, ending at that point.
  void addVersionText(Group& layer, Vector end);

 private:
  Rect frame_;
};

}  // namespace jolo
