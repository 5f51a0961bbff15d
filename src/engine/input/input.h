// Brings fingers to display objects, and the back key to whoever listens.
#pragma once

#include <map>

#include "engine/display/display.h"

namespace jolo {

enum class KeyPhase { Down, Up };

// A touch goes to the object that has its focus. Without one it goes to the front-most object under the finger,
// then to its ancestors, then to the objects behind, then to the stage, until a listener takes it.
class Input {
 public:
  explicit Input(Display& display) : display_(display) {}

  ClaimableSignal<KeyPhase> backKey;

  // While off, a finger that comes down beside another is ignored for good.
  void setMultitouch(bool on) { multitouch_ = on; }

  // Lasts until it is released, the touch is over or the object is removed.
  void setFocus(DisplayObject& object, int touchID);
  void releaseFocus(int touchID);
  // Takes every touch that has no focus of its own, until it is released or the object is removed.
  void setFocus(DisplayObject& object) { focus_ = object; }
  void releaseFocus() { focus_ = {}; }
  // Ends the touch of every finger that is down. Each is then ignored until it comes down again.
  void cancelAll();

  // The engine's side. Steps of a finger that is not down are ignored.
  void handle(TouchPhase phase, int id, Vector position);
  void cancel(int id);

 private:
  struct Finger {
    Vector start;
    Vector position;
    Handle<DisplayObject> focus;
  };

  void dispatch(const TouchEvent& event, const Handle<DisplayObject>& focus);

  Display& display_;
  bool multitouch_ = false;
  std::map<int, Finger> fingers_;
  Handle<DisplayObject> focus_;
};

}  // namespace jolo
