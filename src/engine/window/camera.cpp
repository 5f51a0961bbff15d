/*
 * Draws a display into a bitmap through a hidden window; the picture takes its size from the
 * display, not from that one-pixel window.
 */
#include "engine/window/camera.h"

#include "engine/window/renderer.h"

namespace jolo {

Camera::Camera() : renderer_(std::make_unique<Renderer>("offscreen", "", Vector(1, 1), SDL_WINDOW_HIDDEN)) {}

Camera::~Camera() = default;

Bitmap Camera::shoot(const Display& display) {
  const Vector size = display.uprightPixelSize();
  DrawList list;
  display.draw(list, size);
  renderer_->prepare(list, display, size);
  return renderer_->drawToBitmap(list, size);
}

}  // namespace jolo
