/*
 * Moves between scenes from icon buttons. The settings and apps buttons go straight through
 * leaveFor(), which deafens the icon, while the parents button goes through ChildLock.
 */
#include "ui/settings/screen_buttons.h"

#include "services/flow/director.h"
#include "services/services.h"
#include "ui/gate/child_lock.h"

namespace jolo {
namespace {

void askForParentsPage(Services& app) {
  // The lock is tied to the director and the callback holds only the app, so neither refers to the
  // button that was pressed.
  ChildLock::protect(app, app.director, [&app] { app.director.changeScene(PARENTS_SCENE); });
}

}  // namespace

SettingsButton::SettingsButton(Services& app, Vector position)
    : IconButton(app, {.stem = "settings_button", .position = position, .name = "settings_button", .action = [this] {
                         leaveFor(SETTINGS_SCENE);
                       }}) {}

// Does not use leaveFor(): a press only raises the gate, so the icon has to stay active for
// another try.
ParentsButton::ParentsButton(Services& app, Vector position)
    : IconButton(app, {.stem = "parents_button",
                       .position = position,
                       .size = {76, 40},
                       .name = "parents_button",
                       .action = [&app] { askForParentsPage(app); }}) {}

AppsButton::AppsButton(Services& app, const AppsButtonOptions& options)
    : IconButton(app, {.stem = "app_button",
                       .position = options.position,
                       .label = options.hideTitle ? "" : "APPS_BY_TANDREL",
                       .name = "apps_button",
                       .action = [this] { leaveFor(APPS_SCENE); }}) {}

}  // namespace jolo
