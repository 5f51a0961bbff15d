/*
 * Wipes the stored high scores once the player has said yes. Releasing the icon runs ask(), whose
 * alert passes the number of the pressed button to onAnswer(). That either reports a cancel, or
 * resets the database, reports it and schedules confirm(). The reset comes first, so the closing
 * message tells of something already done.
 */
#include "ui/settings/clear_scores_button.h"

#include "engine/engine.h"
#include "services/analytics/analytics.h"
#include "services/flow/trigger.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "services/store/database.h"

namespace jolo {
namespace {

// Buttons are numbered from 1 in the order they are listed in ask(), so DIALOG_YES must stay first
// there.
constexpr int YES_BUTTON = 1;
constexpr Millis CONFIRMATION_DELAY = 1;  // the question closes first

}  // namespace

ClearScoresButton::ClearScoresButton(Services& app, Vector position)
    : IconButton(app, {.stem = "new/clearscores",
                       .position = position,
                       .label = "SETTINGS_CLEAR_HIGH_SCORES",
                       .name = "reset_scores_button",
                       .action = [this] { ask(); }}) {}

void ClearScoresButton::ask() {
  const Translation& texts = app_.translation;
  app_.engine.alerts.show(*this, {.title = texts.get("DIALOG_RESET_SCORES_TITLE"),
                                  .buttons = {texts.get("DIALOG_YES"), texts.get("DIALOG_CANCEL")},
                                  .onClicked = [this](int button) { onAnswer(button); }});
}

void ClearScoresButton::onAnswer(int button) {
  // Tests for yes rather than for cancel, so every other number leaves the scores alone.
  if (button != YES_BUTTON) return app_.analytics.event("Dialog:reset_scores:cancelled");
  app_.db.resetScores();
  app_.analytics.event("Dialog:reset_scores:ok");
  app_.trigger.create(*this, CONFIRMATION_DELAY, [this] { confirm(); });
}

void ClearScoresButton::confirm() {
  const Translation& texts = app_.translation;
  app_.engine.alerts.show(*this,
                          {.title = texts.get("DIALOG_SCORES_RESET_TITLE"), .buttons = {texts.get("DIALOG_OK")}});
}

}  // namespace jolo
