/*
 * Adds a labelled button that lays the recent advert events as text over a dark sheet. The text is
 * made once, as the log opens, so later events do not appear in it. The log takes the touches it
 * gets and removes itself when one is over.
 */
#include "ui/settings/ads_log_button.h"

#include <fmt/core.h>

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/admob/ads.h"
#include "services/services.h"
#include "ui/settings/icon_button.h"

namespace jolo {
namespace {

constexpr Color SHADE{0, 0, 0, 0.7F};
constexpr float TEXT_SIZE = 12;

std::string_view nameOf(AdvertEvent::Phase phase) {
  switch (phase) {
    case AdvertEvent::Phase::Loaded: return "loaded";
    case AdvertEvent::Phase::Shown: return "shown";
    case AdvertEvent::Phase::Refreshed: return "refreshed";
    case AdvertEvent::Phase::Failed: return "failed";
  }
  // Reached by a value outside the enum, which then prints as an empty name.
  return {};
}

std::string logText(const std::vector<AdvertEvent>& events) {
  if (events.empty()) return "no ad events logged";
  std::string text;
  for (const AdvertEvent& event : events) {
    text += fmt::format(" advert \nphase: {}\ntype: {}\nisError: {}\nresponse: {}\n ---", nameOf(event.phase),
                        toString(event.type), event.isError, event.response);
  }
  return text;
}

}  // namespace

AdsLogButton::AdsLogButton(Services& app, Vector position) : app_(app) {
  // The position goes to the button and not to this group, because the log is a child of the group
  // too and its sheet starts at the group's origin. Moving the group would shift the sheet off the
  // screen.
  add<Button>(
      app, ButtonOptions{.images = "images/language_button", .position = position, .onRelease = [this] { showLog(); }});
  addIconLabel(app, *this, "AdsLog", position);  // not translated: an unknown id shows itself
}

void AdsLogButton::showLog() {
  auto& log = add<Group>();
  log.add<Rectangle>(Rect::at({}, app_.system.size()), SHADE);
  const TextStyle style{.size = TEXT_SIZE, .width = app_.system.width};
  log.add<Text>(app_.engine.systemFont, logText(app_.ads.getRecentEvents()), style).setAnchor({0, 0});
  // The listener belongs to the log that it refers to, so the reference does not outlive it.
  log.touch.connect(log, [this, &log](const TouchEvent& event) {
    // With the focus held, the log also closes when the finger lifts elsewhere.
    if (event.began()) app_.input.setFocus(log, event.id);
    if (event.over()) log.remove();
    return true;
  });
}

}  // namespace jolo
