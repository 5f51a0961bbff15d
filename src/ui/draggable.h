// Lets a finger carry an object about.
#pragma once

#include <functional>

namespace jolo {

class DisplayObject;
class Input;

struct DragCallbacks {
  std::function<void()> onBegan;
  std::function<void()> onMoved;
  std::function<void()> onEnded;  // also when the touch is cancelled
};

// The object owns the callbacks, and takes every touch.
void makeDraggable(Input& input, DisplayObject& object, DragCallbacks callbacks = {});

}  // namespace jolo
