/*
 * Hooks the developer tools to the running app: unhandled errors go to an on-screen report, scene
 * changes to the tracker, and the text overlay joins the director's view.
 */
#include "debug/debug_setup.h"

#include "config/layout.h"
#include "config/switches.h"
#include "debug/debug_text.h"
#include "engine/engine.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo {

DebugSetup::DebugSetup(Services& app) : app_(app), tracker_(app) {
  app.engine.unhandledError.connect(*this, [this](const std::string& message) {
    if (app_.switches.SHOW_RUNTIME_ERRORS) showError(message);
  });
  // Read once, here, so a later change has no effect. SHOW_RUNTIME_ERRORS above is read anew at
  // each error.
  if (app.switches.DEBUG_GLOBALS) app.director.sceneChanged.connect(*this, [this] { tracker_.compare(); });
  app.director.directorView().add<DebugText>(app);
}

void DebugSetup::showError(const std::string& message) {
  const auto write = [this](const std::string& text, Vector corner, const TextStyle& style) -> const Text& {
    auto& line = app_.engine.display.stage().add(std::make_unique<Text>(app_.engine.systemFont, text, style), corner);
    line.setAnchor({0, 0});
    return line;
  };
  // The heading is placed first because its bottom edge sets where the message starts.
  const float headingEnd = write(">>> ERROR OCCURRED <<<", {5, 1}, {.size = 12}).bounds().bottom;
  write(message, {5, headingEnd}, {.size = 10, .width = app_.system.width});
  app_.controller.pause();
}

}  // namespace jolo
