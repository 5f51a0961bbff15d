/*
 * Connects buttons to the system's browser and mail composer through the engine's links. The help
 * and mail buttons hand a free function to IconButton, while ShareButtons builds a row of icons
 * that each open a SocialPage.
 */
#include "ui/settings/link_buttons.h"

#include <fmt/core.h>

#include "config/layout.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/services.h"
#include "services/social/promote.h"
#include "ui/settings/social_pages.h"

namespace jolo {
namespace {

void openSupportPage(Services& app) {
  app.engine.links.openURL(app.promote.getSupportURL().value_or(""));
}

// The body tells whoever answers what they would otherwise have to ask first.
void composeSupportMail(Services& app) {
  // The body gives the product's name, the version, the device model and its architecture in
  // brackets, in that order.
  app.engine.links.composeMail(app.settings.links.supportMail,
                               fmt::format("{} {} on {} ({})", app.product.name, JOLO_VERSION, app.system.MODEL_NAME,
                                           app.engine.device.architecture));
}

}  // namespace

HelpButton::HelpButton(Services& app, Vector position)
    : IconButton(app, {.stem = "help_button",
                       .position = position,
                       .label = "SETTINGS_GET_HELP",
                       .name = "help_button",
                       .action = [&app] { openSupportPage(app); }}) {}

MailButton::MailButton(Services& app, Vector position)
    : IconButton(app, {.stem = "mail_button",
                       .position = position,
                       .label = "SETTINGS_CONTACT_US",
                       .name = "mail_button",
                       .action = [&app] { composeSupportMail(app); }}) {}

ShareButtons::ShareButtons(Services& app, Vector position) {
  Vector place = position;
  for (const SocialPage& page : {FACEBOOK_PAGE, GOOGLE_PAGE, TWITTER_PAGE}) {
    // The children so far are the icons already placed, so the offsets are 0, 43 and 86. Adding
    // any other child before or inside the loop would shift the row.
    place.x = position.x + static_cast<float>(numChildren()) * SOCIAL_ICON_PITCH;
    // The handler copies the page, because the loop's reference points into a temporary list that
    // is gone before any press.
    add<IconButton>(app, IconButtonOptions{.stem = page.stem,
                                           .position = place,
                                           .name = std::string(page.name),
                                           .action = [&app, page] { page.open(app); }});
  }
  // After the loop, place is that of the last icon, so one label stands to the right of the whole
  // row.
  addIconLabel(app, *this, "SETTINGS_FOLLOW_US", place);
}

}  // namespace jolo
