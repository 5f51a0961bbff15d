/*
 * Walks the display tree to list, draw or hit-test its objects, and works out where the content
 * lands in a picture. Drawing and listing both carry a transform and an alpha from parent to
 * child, starting at the root with alpha 1. They aim at different pixels: listing at the screen
 * held in landscape, drawing at an upright output of a given size.
 */
#include "engine/display/display.h"

#include "engine/display/draw_list.h"

namespace jolo {
namespace {

void listVisible(const DisplayObject& object, const Transform& parentToPixels, float parentAlpha,
                 std::vector<VisibleObject>& objects) {
  if (!object.isVisible() || object.alpha() <= 0) return;
  const Transform toPixels = parentToPixels * object.transform();
  const float alpha = parentAlpha * object.alpha();

  if (auto description = object.describe()) {
    // Read before the description is moved from.
    const float shown = alpha * description->tint.alpha;
    objects.push_back({std::move(*description), toPixels.apply(object.localBounds()), shown});
  } else if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (size_t i = 0; i < group->numChildren(); ++i) listVisible(group->child(i), toPixels, alpha, objects);
  }
}

}  // namespace

std::vector<VisibleObject> Display::visibleObjects() const {
  std::vector<VisibleObject> objects;
  listVisible(root_, screen_.contentToPixels(), 1, objects);
  return objects;
}

Vector Display::uprightPixelSize() const {
  return isPortrait() ? Vector(screen_.pixelSize.y, screen_.pixelSize.x) : screen_.pixelSize;
}

Transform Display::contentToOutput(Vector outputSize) const {
  const Vector upright = uprightPixelSize();
  const float fit = std::min(outputSize.x / upright.x, outputSize.y / upright.y);
  // Portrait is a quarter turn clockwise: content x runs down the output and content y runs to the
  // left.
  Transform turned = isPortrait() ? Transform{{0, fit}, {-fit, 0}} : Transform{{fit, 0}, {0, fit}};
  // Brings the middle of the screen to the middle of the output. A 1920x1080 screen held portrait
  // in a 540x960 output has a fit of 0.5; its centre turns to (-270, 480), so the origin becomes
  // (540, 0), the top right corner.
  turned.origin = outputSize / 2 - turned.turn(screen_.pixelSize / 2);
  return turned * screen_.contentToPixels();
}

void Display::draw(DrawList& list, Vector outputSize) const {
  const Transform toPixels = contentToOutput(outputSize);
  list.reset(toPixels.apply(picture_));
  root_.draw(list, toPixels, 1);
}

std::vector<Handle<DisplayObject>> Display::objectsAt(Vector point) {
  std::vector<Handle<DisplayObject>> hits;
  root_.collectHits(point, hits);
  return hits;
}

}  // namespace jolo
