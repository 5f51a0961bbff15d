/*
 * Opens a fresh LangPanel in the button's own layer on each press. Once a language is chosen, the
 * panel calls redraw(), which changes to the current scene again so that its texts are rebuilt,
 * while the music plays on.
 */
#include "ui/settings/language_button.h"

#include "services/flow/director.h"
#include "services/services.h"
#include "ui/settings/lang_panel.h"

namespace jolo {

LanguageButton::LanguageButton(Services& app, const LanguageButtonOptions& options)
    : IconButton(app, {.stem = "language_button",
                       .position = options.position,
                       .label = "SETTINGS_LANGUAGE",
                       .name = "language_button",
                       .action = [this] { openPanel(); }}),
      options_(options) {}

void LanguageButton::openPanel() {
  // Drops the panel of an earlier press, so panels do not pile up.
  panelLayer_.clear();
  panelLayer_.add<LangPanel>(app_, options_.frame, [this] { redraw(); }).enter();
}

void LanguageButton::redraw() {
  app_.director.changeScene(options_.currentScene, {.keepMusic = true});
}

}  // namespace jolo
