/*
 * Runs the end of a scored game, from storing the result to leaving for another flow step. show()
 * submits the score, asks for its rank, builds a fresh table and then slides it in. When the slide
 * ends, on() plays a sound chosen by rank and starts the advert timer. A button calls exit(),
 * which slides the table out, and then hands over to the controller. active_ is true from enter()
 * to exit(), and hide() relies on it.
 */
#include "components/hud/hiscores_component.h"

#include "base/text.h"
#include "services/admob/ads.h"
#include "services/analytics/analytics.h"
#include "services/audio/channels.h"
#include "services/audio/sfx.h"
#include "services/flow/current_game.h"
#include "services/flow/manager.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis SLIDE_TIME = 400;
constexpr Millis ADVERT_DELAY = 2000;
constexpr std::string_view PLAYER = "aaa";

// Rank 1 gives "magic", ranks 2 to 5 "clap", and 6 or lower down "art_drop".
std::string_view fanfare(int rank) {
  return rank == 1 ? "magic" : rank <= HiscoreTable::LINES ? "clap" : "art_drop";
}

}  // namespace

HiscoresComponent::HiscoresComponent(Services& app, Orientation orientation)
    : app_(app),
      orientation_(orientation),
      travel_(app.system.size(orientation).x),
      veil_(add<Veil>(app.transitions, app.system.size(orientation), SLIDE_TIME)) {}

void HiscoresComponent::show(const HiscoreRecord& record) {
  // A game with levels has a board for each: the level number is appended to the game's ID.
  const std::string board = app_.game.gameID + (record.level ? std::to_string(*record.level) : "");
  app_.db.submit(board, PLAYER, record.myscore);
  // Ranked after the submit, so the new result is already stored. The floor of 1 matters to
  // listResults(): a rank of 0 would match no row and add no extra line, leaving the player's
  // result unmarked.
  const int rank = std::max(1, app_.db.rank(board, record.myscore, record.scoreType));

  if (table_) table_->remove();
  table_ = add<HiscoreTable>(app_, orientation_, title(record));
  addButtons(record);
  listResults(board, record, rank);
  report(board, record);
  enter(rank);
}

void HiscoresComponent::hide() {
  if (!active_) return;
  // exit() lifts the veil and stops the buttons; the removal then cuts its slide short.
  exit();
  table_->remove();
}

std::string HiscoresComponent::title(const HiscoreRecord& record) const {
  const std::string name = app_.translation.get(toUpper(app_.game.gameID) + "_TITLE");
  return record.level ? name + " " + app_.translation.levelName(*record.level) : name;
}

void HiscoresComponent::listResults(const std::string& board, const HiscoreRecord& record, int rank) {
  int place = 0;
  for (const Hiscore& row : app_.db.top(board, HiscoreTable::LINES, record.scoreType != ScoreType::Time)) {
    ++place;
    // Rows are matched by position, not by score, so of several equal results just one turns
    // orange.
    table_->showLine(place, formatResult(row.score, record.scoreType), place == rank ? COLORS::ORANGE : COLORS::TEAL);
  }
  // With five rows, rank 12 adds a sixth line, while rank 3 was already marked in the loop. An
  // empty list leaves place at 0, so the result still shows.
  if (rank > place) table_->showLine(rank, formatResult(record.myscore, record.scoreType), COLORS::ORANGE);
}

void HiscoresComponent::addButtons(const HiscoreRecord& record) {
  const auto leaveBy = [this](const std::function<void(Manager&)>& step) {
    // step is captured by copy, because the function it refers to is gone once leaveBy returns.
    return [this, step] {
      app_.sfx.playClick();
      exit();
      step(app_.controller);
    };
  };
  table_->addButton(0, "menu", "PANEL_MENU", leaveBy(&Manager::exit));
  if (record.continueButton) {
    table_->addButton(1, "play", "PANEL_CONTINUE", leaveBy(&Manager::continueGame));
  } else {
    table_->addButton(1, "replay", "PANEL_REPLAY", leaveBy(&Manager::replay));
  }
  if (record.againButton) table_->addButton(2, "again", "PANEL_AGAIN", leaveBy(&Manager::again));
}

void HiscoresComponent::report(const std::string& board, const HiscoreRecord& record) {
  if (record.scoreType == ScoreType::Time) {
    // The floor comes before the division, so it drops parts of a millisecond and keeps parts of a
    // second.
    app_.analytics.gameTime(board, std::floor(record.myscore) / SECOND);
  } else {
    app_.analytics.gameScore(board, std::floor(record.myscore));
  }
}

void HiscoresComponent::enter(int rank) {
  active_ = true;
  veil_.draw();
  table_->setX(travel_);
  slide_ = app_.transitions.to(
      *table_, {.time = SLIDE_TIME, .x = 0, .transition = easing::outQuad, .onComplete = [this, rank] { on(rank); }});
}

void HiscoresComponent::on(int rank) {
  app_.sfx.play(fanfare(rank), {.volume = 0.7F, .channel = app_.channels.getConstantChannel()});
  // The advert comes wherever the child has gone by then, so its timer is not the table's.
  app_.timers.after(app_.controller, ADVERT_DELAY, [&ads = app_.ads] { ads.showInterstitial(); });
}

void HiscoresComponent::exit() {
  active_ = false;
  veil_.lift();
  HiscoreTable& table = *table_;
  table.deactivate();
  // Otherwise a slide still on its way in would pull x to 0 while the new one pulls it to
  // -travel_.
  slide_.cancel();
  app_.transitions.to(table, {.time = SLIDE_TIME, .x = -travel_, .transition = easing::inQuad, .onComplete = [&table] {
                                table.remove();
                              }});
}

}  // namespace jolo
