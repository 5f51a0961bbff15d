/*
 * Shows an alert whose buttons come from one table and runs the function in the row that was
 * picked. The toggles flip a value in app.switches and report the new state in a short subtitle.
 */
#include "scenes/developer_menu.h"

#include "config/switches.h"
#include "debug/visitor.h"
#include "engine/engine.h"
#include "services/services.h"
#include "ui/subtitle.h"

namespace jolo {
namespace {

constexpr Millis SLOW_STEP = 2000;
constexpr Millis FAST_STEP = 300;
constexpr Millis NOTICE_TIME = 500;

void announce(Services& app, const std::string& what, bool on) {
  showSubtitle(app, what + (on ? "on" : "off"), NOTICE_TIME);
}

void toggleDebugText(Services& app) {
  app.switches.DEBUG_TEXT = !app.switches.DEBUG_TEXT;
  announce(app, "Debug text ", app.switches.DEBUG_TEXT);
}

void toggleParticles(Services& app) {
  app.switches.DISABLE_PARTICLES = !app.switches.DISABLE_PARTICLES;
  // The switch means disabled, so it is negated here: false is announced as "Particles on".
  announce(app, "Particles ", !app.switches.DISABLE_PARTICLES);
}

struct Entry {
  const char* label;
  void (*run)(Services&);
};

constexpr Entry ENTRIES[] = {
    {"Slow Hammer", [](Services& app) { startVisitor(app, SLOW_STEP); }},
    {"Fast Hammer", [](Services& app) { startVisitor(app, FAST_STEP); }},
    {"Toggle Debug Text", toggleDebugText},
    {"Toggle Particles", toggleParticles},
    {"Cancel", [](Services&) {}},
};

}  // namespace

void showDeveloperMenu(Services& app, const Owner& owner) {
  // Buttons count from 1 and the table from 0, so button 3 runs ENTRIES[2]; the labels must be
  // added in table order. The handler refers to app, which has to outlive the alert.
  Alert menu{.title = "DEBUG MENU", .onClicked = [&app](int button) { ENTRIES[button - 1].run(app); }};
  for (const Entry& entry : ENTRIES) menu.buttons.emplace_back(entry.label);
  app.engine.alerts.show(owner, std::move(menu));
}

}  // namespace jolo
