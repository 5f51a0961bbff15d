/*
 * fingers_ has an entry for each finger whose touch was accepted, from its beginning until its
 * last step. handle() keeps these entries and settles who has the focus, and dispatch() delivers
 * the event. Cancelling goes the same way, so listeners get an ordinary last step.
 */
#include "engine/input/input.h"

#include "base/lists.h"

namespace jolo {

void Input::setFocus(DisplayObject& object, int touchID) {
  if (const auto finger = fingers_.find(touchID); finger != fingers_.end()) finger->second.focus = object;
}

void Input::releaseFocus(int touchID) {
  if (const auto finger = fingers_.find(touchID); finger != fingers_.end()) finger->second.focus = {};
}

void Input::handle(TouchPhase phase, int id, Vector position) {
  if (phase == TouchPhase::Began) {
    // A finger that begins again without having ended first gets its old touch cancelled.
    cancel(id);
    // A refused finger gets no entry, so its later steps end at the lookup below.
    if (!display_.picture().contains(position) || (!multitouch_ && !fingers_.empty())) return;
    fingers_[id] = {.start = position};
  }
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;

  Finger& finger = found->second;
  finger.position = position;
  // An alert is modal: no focus leads round it, and whatever still holds a finger loses it.
  const bool alertOpen = display_.overlay().numChildren() > 0;
  // If an alert opens during a drag with focus, the next move reaches the dragged object as a
  // cancellation.
  const TouchEvent event{alertOpen && finger.focus ? TouchPhase::Cancelled : phase, id, position, finger.start};
  const Handle<DisplayObject> focus = finger.focus || alertOpen ? finger.focus : focus_;
  // The focus was copied above because this destroys the entry. Erasing first means listeners find
  // the finger already gone.
  if (event.over()) fingers_.erase(found);
  dispatch(event, focus);
}

void Input::cancel(int id) {
  if (const auto finger = fingers_.find(id); finger != fingers_.end()) {
    handle(TouchPhase::Cancelled, id, finger->second.position);
  }
}

void Input::cancelAll() {
  // Listeners may end other touches meanwhile; cancel() ignores an id that has gone.
  for (const int id : keys(fingers_)) cancel(id);
}

void Input::dispatch(const TouchEvent& event, const Handle<DisplayObject>& focus) {
  if (focus) {
    focus->touch.emit(event);
    return;
  }
  // The whole route is fixed first, because a listener may rearrange the screen.
  DisplayObject& stage = display_.stage();
  std::vector<DisplayObject*> route;
  for (const auto& hit : display_.objectsAt(event.position)) {
    // A button in a group, with a picture behind, gives button, group, picture, stage. A group
    // reached by two hits keeps its first place.
    for (DisplayObject* object = hit.get(); object && object != &stage; object = object->parent()) {
      if (!contains(route, object)) route.push_back(object);
    }
  }
  route.push_back(&stage);
  for (DisplayObject* object : route) {
    // An earlier listener may have removed this object; its memory lasts until the event is over,
    // so it can still be asked.
    if (object->alive() && object->touch.emit(event)) return;
  }
}

}  // namespace jolo
