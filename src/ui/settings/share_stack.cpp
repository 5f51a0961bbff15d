/*
 * Stacks link buttons, invisible, at the origin of a share button, and moves them up and into view
 * or back at each press of it. Every link's action is wrapped in ChildLock, so the gate comes
 * between the press and the page.
 */
#include "ui/settings/share_stack.h"

#include "base/lists.h"
#include "config/product.h"
#include "services/audio/sfx.h"
#include "services/services.h"
#include "services/social/promote.h"
#include "ui/gate/child_lock.h"
#include "ui/settings/icon_button.h"
#include "ui/settings/social_pages.h"

namespace jolo {
namespace {

constexpr Millis UNFOLD_TIME = 500;
constexpr std::array WITHOUT_REVIEW{JOLO_ENGLISH_NABI, JOLO_ENGLISH_COURSE_NABI, JOLO_ENGLISH_SAMSUNG};

}  // namespace

ShareStack::ShareStack(Services& app, Vector position) : app_(app) {
  setPosition(position);
  for (const SocialPage& page : {GOOGLE_PAGE, TWITTER_PAGE, FACEBOOK_PAGE}) {
    addLink(page.stem, [&app, page] { page.open(app); });
  }
  // Added last, the review link is the highest; the listed products have a column of three.
  if (!contains(WITHOUT_REVIEW, app.product.id)) addLink("review_button", [&app] { app.promote.rateApp(); });
  add<Button>(app, ButtonOptions{.images = "images/share_button", .onPress = [this] { toggle(); }});
}

void ShareStack::addLink(std::string_view stem, std::function<void()> action) {
  const auto guarded = [this, action = std::move(action)] { ChildLock::protect(app_, *this, action); };
  links_.add<IconButton>(app_, IconButtonOptions{.stem = stem, .action = guarded}).setAlpha(0);
}

void ShareStack::toggle() {
  // This is a bare Button, without the click that IconButton plays for the links.
  app_.sfx.playClick();
  open_ = !open_;
  // A press during the movement stops the old transitions before new ones take over the same
  // links.
  for (Transition& move : std::exchange(moves_, {})) move.cancel();

  for (size_t i = 0; i < links_.numChildren(); ++i) {
    // The links rise to 43, 86, 129 and, with the review link, 172 units; up is negative y.
    const float height = static_cast<float>(i + 1) * SOCIAL_ICON_PITCH;
    moves_.push_back(app_.transitions.to(
        links_.child(i),
        {.time = UNFOLD_TIME, .y = open_ ? -height : 0, .alpha = open_ ? 1 : 0, .transition = easing::inOutQuad}));
  }
}

}  // namespace jolo
