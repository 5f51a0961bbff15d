/*
 * Tries a page's app link first and falls back to the web address when there is none or openURL()
 * reports failure.
 */
#include "ui/settings/social_pages.h"

#include "engine/engine.h"
#include "services/services.h"

namespace jolo {

void SocialPage::open(Services& app) const {
  const BuildSettings::Links& addresses = app.settings.links;
  // The null check must come first, since a null member pointer cannot be applied.
  const bool hasAppLink = appLink && !(addresses.*appLink).empty();
  if (hasAppLink && app.engine.links.openURL(addresses.*appLink)) return;
  app.engine.links.openURL(addresses.*webPage);
}

}  // namespace jolo
