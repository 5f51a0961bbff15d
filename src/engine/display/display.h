// The display list as a whole, and how it lands in a picture of any size.
#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/display/screen.h"

namespace jolo {

struct VisibleObject : Description {
  Rect box;     // pixels of the screen held in landscape
  float alpha;  // through all its groups
};

class Display {
 public:
  explicit Display(Screen screen) : screen_(std::move(screen)), picture_(screen_.visible) {}

  const Screen& screen() const { return screen_; }
  // The app's top group, in content units. Its touch listeners hear whatever nothing else took.
  Group& stage() { return stage_; }
  // The engine's own layer, over the stage.
  Group& overlay() { return overlay_; }

  // The part of the content that is shown; nothing is drawn outside it.
  const Rect& picture() const { return picture_; }
  void setPicture(const Rect& picture) { picture_ = picture; }

  // While `owner` lives the app draws for a device turned upright, and whoever shows the picture turns it back.
  void holdPortrait(const Owner& owner) { portrait_ = owner.lifeline(); }
  bool isPortrait() const { return portrait_.alive(); }

  // Every visible image, sprite and text, back to front.
  std::vector<VisibleObject> visibleObjects() const;

  // Frees the storage of removed objects. Only safe when none of their code is running.
  void freeRemoved() { root_.freeRemoved(); }

  // The engine's side.
  Vector uprightPixelSize() const;
  // From content units to an output of that many pixels: upright, letterboxed and centred.
  Transform contentToOutput(Vector outputSize) const;
  void draw(DrawList& list, Vector outputSize) const;
  void advance(Millis elapsed) { root_.advance(elapsed); }
  std::vector<Handle<DisplayObject>> objectsAt(Vector point);

 private:
  Screen screen_;
  Rect picture_;
  Lifeline portrait_;
  Group root_;
  Group& stage_ = root_.add<Group>();
  Group& overlay_ = root_.add<Group>();
};

}  // namespace jolo
