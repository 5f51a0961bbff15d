/*
 * Builds an icon and its optional label, and wraps the caller's action so that a release first
 * clicks, then reports, then acts. The name and the action are copied into the handler, which
 * outlives the options; the action is called unchecked, so it must be set.
 */
#include "ui/settings/icon_button.h"

#include "services/analytics/analytics.h"
#include "services/audio/sfx.h"
#include "services/flow/director.h"
#include "services/graphics/bmf.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Vector LABEL_OFFSET{30, 3};

ButtonOptions iconOptions(Services& app, const IconButtonOptions& options) {
  return {.images = std::string("images/").append(options.stem),
          .size = options.size,
          .position = options.position,
          .onRelease = [&app, name = options.name, action = options.action] {
            app.sfx.playClick();
            if (!name.empty()) app.analytics.button(name);
            action();
          }};
}

}  // namespace

IconButton::IconButton(Services& app, const IconButtonOptions& options)
    : app_(app), icon_(add<Button>(app, iconOptions(app, options))) {
  setLabel(options.label);
}

void IconButton::setLabel(std::string_view id) {
  // Emptied first, so a new label replaces the old one; an empty id then leaves no label.
  label_.clear();
  if (!id.empty()) addIconLabel(app_, label_, id, icon_.position());
}

void IconButton::leaveFor(std::string_view scene) {
  icon_.isActive = false;
  app_.director.changeScene(scene);
}

void addIconLabel(Services& app, Group& parent, std::string_view id, Vector iconPosition) {
  // An icon at {100, 50} gets its text at {130, 53}, 10 units past the edge of a 40-unit icon.
  parent.add(app.bmf.newColoredString(app.translation.get(id), {.scale = SETTINGS_TEXT_SIZE}),
             iconPosition + LABEL_OFFSET);
}

}  // namespace jolo
