/*
 * Draws a lesson's card, with plate, mascot or plain circle, title and badge laid over each other
 * in that order, and lets the mascot greet when the carousel settles on it. For a lesson without a
 * mascot design mascot_ stays null, and onFocus then does nothing.
 */
#include "scenes/menu/menu_button.h"

#include "base/text.h"
#include "engine/display/shapes.h"
#include "scenes/mascots/lesson_mascot.h"
#include "services/audio/sfx.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Vector PLATE_SIZE{230, 193};
constexpr Vector MASCOT_POSITION{0, -8};
constexpr float PLAIN_CIRCLE_RADIUS = 70;
constexpr Vector TITLE_POSITION{0, 62};
constexpr Vector BADGE_CORNER{106, -87};
constexpr float GREETING_VOLUME = 0.5F;

// Two of the greetings are louder than the rest.
float greetingFactor(std::string_view lesson) {
  // Times GREETING_VOLUME this plays at 0.3 * 0.5 = 0.15, against 0.35 for body and 0.5 for the
  // others.
  if (lesson == "vehicles") return 0.3F;
  if (lesson == "body") return 0.7F;
  return 1;
}

}  // namespace

MenuButton::MenuButton(Services& app, const MenuEntry& entry) : app_(app), entry_(entry) {
  add(app.images.create("images/menu/lesson_button.png", PLATE_SIZE));
  addMascot();
  const std::string title = app.translation.get("LESSON_" + toUpper(entry.name) + "_TITLE");
  add(app.bmf.newColoredString(title, {.scale = 0.4F, .align = Align::Center}), TITLE_POSITION);
  if (entry.comingSoon) addBadge();
}

void MenuButton::addMascot() {
  if (const MascotDesign* design = findMascot(entry_.name)) {
    mascot_ = &add(std::make_unique<LessonMascot>(app_, *design), MASCOT_POSITION);
  } else {
    add<Circle>(PLAIN_CIRCLE_RADIUS).setPosition(MASCOT_POSITION);
  }
}

void MenuButton::addBadge() {
  auto& badge = add(app_.images.create("images/lesson/activity/coming_soon.png", {63, 64}), BADGE_CORNER);
  // The badge hangs by its top right corner, 9 in from the plate's right edge at 115.
  badge.setAnchor({1, 0});
  badge.setAlpha(0.92F);
}

void MenuButton::onFocus() {
  if (!mascot_) return;
  app_.sfx.play("menu/icon_" + entry_.name, greetingFactor(entry_.name) * GREETING_VOLUME);
  mascot_->playOnTouchedAnimation();
}

}  // namespace jolo
