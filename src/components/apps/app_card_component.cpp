/*
 * Assembles a card from pictures, translated text lines and a button, then waits for a release.
 * The release plays a click and hands openStore to the parental gate as a callback, so neither
 * link nor store opens directly from the touch. The record is held by reference and read again
 * when the store is opened.
 */
#include "components/apps/app_card_component.h"

#include "config/apps_data.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "services/analytics/analytics.h"
#include "services/audio/sfx.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "ui/button.h"
#include "ui/gate/child_lock.h"

namespace jolo {
namespace {

// The positions below are offsets from the card's centre, so y runs from -150 at the top to 150 at
// the bottom.
constexpr Vector CARD_SIZE{230, 300};
constexpr Vector LOGO_POSITION{0, -100};
constexpr Vector FIRST_LINE{-1.5, 45};
constexpr float LINE_PITCH = 15;
constexpr float LINE_SCALE = 0.25F;
constexpr Vector BUTTON_POSITION{0, 110};
constexpr float BUTTON_SCALE = 0.85F;

}  // namespace

AppCardComponent::AppCardComponent(Services& app, const AdRecord& record) : app_(app), record_(record) {
  add(app.images.create("art/brand/ads/line_shadow.png", CARD_SIZE));
  add(app.images.create(record.background, CARD_SIZE));
  add(app.images.create("art/brand/logos/" + record.logoPrefix + "_270.png", record.logoSize), LOGO_POSITION);
  // The first line lies at y 45 and each further one 15 lower, which puts a third at 75.
  for (Vector place = FIRST_LINE; const std::string& id : record.descriptions) {
    addTextLabel(*this, id, LINE_SCALE, place);
    place.y += LINE_PITCH;
  }
  addStoreButton();
}

void AppCardComponent::addStoreButton() {
  auto& button = add<Button>(app_, ButtonOptions{.images = "art/brand/ads/gray_long_button",
                                                 .size = {210, 50},
                                                 .position = BUTTON_POSITION,
                                                 .onRelease = [this] { onBuyTouched(); }});
  button.setScale(BUTTON_SCALE);
  // Icon and label are children of the button and shrink with it: the offset of -78 comes to about
  // -66 on the card.
  button.add(app_.images.create(record_.icon, {36, 36}), {-78, 0});
  addTextLabel(button, "GET_APP", 0.3F, {23, 0});
}

void AppCardComponent::addTextLabel(Group& parent, std::string_view id, float scale, Vector position) {
  const ColoredStringOptions style{.rgb = COLORS::DARK_GRAY, .scale = scale, .align = Align::Center};
  parent.add(app_.bmf.newColoredString(app_.translation.get(id), style), position);
}

void AppCardComponent::onBuyTouched() {
  app_.sfx.playClick();
  ChildLock::protect(app_, *this, [this] { openStore(); });
}

void AppCardComponent::openStore() {
  // Logged here and not at the touch, so a press that does not get through the gate is not
  // counted.
  app_.analytics.button("app_button:" + record_.logoPrefix);
  // The link is used only where the record has one and the system is not Apple's; every other case
  // gets the store popup.
  if (record_.infoURL && !app_.system.isApple) {
    app_.engine.links.openURL(*record_.infoURL);
  } else {
    app_.engine.links.showStorePopup(record_.listing());
  }
}

}  // namespace jolo
