// Takes pictures of a display without a window on any desktop.
#pragma once

#include <memory>

#include "engine/display/display.h"
#include "engine/display/texture.h"

namespace jolo {

class Renderer;

class Camera {
 public:
  // Throws std::runtime_error when the machine has no OpenGL at all.
  Camera();
  ~Camera();

  // The whole screen, the way up that the player sees it.
  Bitmap shoot(const Display& display);

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace jolo
