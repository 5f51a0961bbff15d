/*
 * Adds the caption to the stage itself, not to a scene, and sets a timer to remove it. The
 * returned handle lets the caller reach it before then.
 */
#include "ui/subtitle.h"

#include "engine/engine.h"
#include "services/services.h"

namespace jolo {

Handle<DisplayObject> showSubtitle(Services& app, std::string text, Millis duration) {
  Display& display = app.engine.display;
  DisplayObject& caption =
      display.stage().add<Text>(app.engine.systemFont, std::move(text), TextStyle{.size = 15, .bold = true});
  caption.setPosition(display.picture().centre());
  // Turned a quarter on a portrait display.
  if (display.isPortrait()) caption.setRotation(-90);
  app.timers.after(caption, duration, [&caption] { caption.remove(); });
  return caption;
}

}  // namespace jolo
