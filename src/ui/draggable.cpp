/*
 * Moves an object by the finger's whole travel since it landed, added to where the object stood
 * then, so rounding cannot build up from move to move. The finger and that origin live in the
 * listener itself.
 */
#include "ui/draggable.h"

#include "engine/input/input.h"

namespace jolo {

void makeDraggable(Input& input, DisplayObject& object, DragCallbacks callbacks) {
  object.touch.connect(object, [&input, &object, callbacks = std::move(callbacks), finger = std::optional<int>(),
                                origin = Vector()](const TouchEvent& touch) mutable {
    if (touch.began()) {
      finger = touch.id;
      origin = object.position();
      input.setFocus(object, touch.id);
    }
    // Other fingers are swallowed without effect, as is a touch that comes after the hold is over.
    if (touch.id != finger) return true;
    if (touch.moved()) object.setPosition(origin + touch.position - touch.start);
    if (touch.over()) finger.reset();
    const auto& callback = touch.began() ? callbacks.onBegan : touch.moved() ? callbacks.onMoved : callbacks.onEnded;
    if (callback) callback();
    return true;
  });
}

}  // namespace jolo
