/*
 * Switches Chinese text between simplified and traditional characters. The choice is kept by the
 * fonts service and read from there each time, so the button has no state of its own to keep in
 * step beyond its label.
 */
#include "ui/settings/character_button.h"

#include "services/analytics/analytics.h"
#include "services/graphics/fonts.h"
#include "services/services.h"

namespace jolo {

CharacterButton::CharacterButton(Services& app, Vector position)
    : IconButton(app, {.stem = "character_button", .position = position, .action = [this] { toggle(); }}) {
  showSet();
}

bool CharacterButton::isSimplified() const {
  return app_.fonts.chineseCharacters() == ChineseCharacters::Simplified;
}

void CharacterButton::toggle() {
  app_.fonts.setChineseCharacters(isSimplified() ? ChineseCharacters::Traditional : ChineseCharacters::Simplified);
  // Asked again after the change, so the event names the set just switched to.
  app_.analytics.button(isSimplified() ? "characters_button:switched_to_simplified"
                                       : "characters_button:switched_to_traditional");
  showSet();
}

void CharacterButton::showSet() {
  setLabel(isSimplified() ? "SETTINGS_SIMPLIFIED_CHARACTERS" : "SETTINGS_TRADITIONAL_CHARACTERS");
}

}  // namespace jolo
