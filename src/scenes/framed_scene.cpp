/*
 * Settles the frame once, in the constructor, and places full-size images and the version text by
 * it.
 */
#include "scenes/framed_scene.h"

#include "config/layout.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/graphics/images.h"
#include "services/services.h"
#include "ui/small_print.h"

namespace jolo {

FramedScene::FramedScene(Services& app) : Scene(app), frame_(Rect::at({}, app.system.size())) {
  const Layout& system = app.system;
  if (!system.isPhone5) return;
  frame_ = system.picture;
  setScale(system.thinness);
  // Brings the frame's left edge to x = 0 after scaling: a left of -40 at thinness 0.9 shifts the
  // scene by 36, and -40 * 0.9 + 36 = 0.
  setX(-frame_.left * system.thinness);
}

Image& FramedScene::addFullFrameImage(Group& layer, const std::string& file) {
  return layer.add(app_.images.create(file, frame_.size()), frame_.centre());
}

void FramedScene::addVersionText(Group& layer, Vector end) {
  auto& text = layer.add<Text>(app_.engine.systemFont, app_.product.name + " " JOLO_VERSION, SMALL_PRINT);
  // The anchor is the middle of the right edge, so a longer name grows to the left.
  text.setAnchor({1, 0.5F});
  text.setPosition(end);
}

}  // namespace jolo
