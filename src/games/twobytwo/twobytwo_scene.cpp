/*
 * Runs rounds of the tile game, the first from the constructor and later ones on replay. A round
 * deals a new model to the grid, shows a banner, and starts grid and clock together when the
 * banner is done. A game-over event then pauses play and shows its reason, after which the high
 * scores slide in and the tiles are taken away. The steps are chained by the banner's callbacks
 * and by timers.
 */
#include "games/twobytwo/twobytwo_scene.h"

#include "base/random.h"
#include "components/hud/clock_component.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "games/twobytwo/grid.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::twobytwo {
namespace {

constexpr Orientation UPRIGHT = Orientation::Portrait;
constexpr float BACKGROUND_WIDTH = 360;  // a pad's; narrower screens lose its edges
constexpr double GAME_SECONDS = 60;
constexpr Millis TABLE_TIME = 500;  // for the high scores to slide in or out
constexpr float WARNING_VOLUME = 0.4F;
constexpr float TIME_UP_VOLUME = 0.8F;

// The order decides which words are held back, so every game has its own.
Model newModel(const std::vector<VocabEntry>& vocab, Random& random) {
  std::vector<std::string> words;
  std::ranges::transform(vocab, std::back_inserter(words), &VocabEntry::word);
  Model model;
  // Throws for fewer than ten words, which is how the constructor, through startGame(), comes to
  // refuse a short vocabulary.
  model.reset(COLUMNS, ROWS, random.shuffle(words));
  return model;
}

}  // namespace

// Members are built in the order of their declaration: params_ comes first because the sheet and
// the grid read it, and the grid last because it takes the clock. The board's layer is added
// before the HUD pieces, although the grid enters it after them.
TwoByTwoScene::TwoByTwoScene(Services& app, TwoByTwoParams params)
    : Activity(app, UPRIGHT),
      params_(std::move(params)),
      sheet_(app.assets, ICON_SHEET, params_.iconSprites),
      score_(add<ScoreComponent>(app, ScoreOptions{.orientation = UPRIGHT, .left = true})),
      clock_(add<ClockComponent>(app, ClockOptions{.orientation = UPRIGHT, .mode = ClockOptions::Mode::Countdown})),
      hiscores_(add<HiscoresComponent>(app, UPRIGHT)),
      title_(add<TitleComponent>(app, TitleOptions{.orientation = UPRIGHT, .underlay = true})),
      panel_(add<PanelComponent>(app, PanelOptions{.orientation = UPRIGHT})),
      grid_(boardLayer_.add<Grid>(app, params_, clock_)) {
  addBackground();
  listen();
  app.music.play(params_.music);
  startGame();
}

void TwoByTwoScene::onPause() {
  clock_.pause();
}

void TwoByTwoScene::onResume() {
  clock_.resume();
}

void TwoByTwoScene::onReplay() {
  grid_.stop();
  title_.hide();
  hiscores_.hide();
  // Waits 500 ms so that the high scores can slide out before the banner shows.
  app_.trigger.create(*this, TABLE_TIME, [this] { startGame(); });
}

void TwoByTwoScene::addBackground() {
  const Vector screen = app_.system.size(UPRIGHT);
  // Added after the other components, so it has to be sent to the back.
  add(app_.images.create(params_.cwd + "images/background.png", {BACKGROUND_WIDTH, screen.y}), screen / 2).toBack();
}

void TwoByTwoScene::listen() {
  Manager& hub = app_.controller;
  hub.addEventListener<LastTenSeconds>(*this, [this] { app_.sfx.play(params_.sfx.LAST_TEN_SECONDS, WARNING_VOLUME); });
  hub.onAction(*this, Action::ClockRunOut, [this] { app_.sfx.play(params_.sfx.TIME_UP, TIME_UP_VOLUME); });
  hub.addEventListener<GameOver>(*this, [this](const GameOver& event) { endGame(event.title); });
}

void TwoByTwoScene::startGame() {
  grid_.reset(newModel(params_.vocab, app_.random));
  panel_.show();
  score_.reset();
  score_.show();
  // Set but not started: beginPlay() does that, so the banner costs no playing time.
  clock_.reset(GAME_SECONDS);
  title_.show({.title = app_.translation.get("TITLE_GET_READY"), .onComplete = [this] { beginPlay(); }});
}

void TwoByTwoScene::beginPlay() {
  grid_.start();
  clock_.start();
}

// The pause freezes the board. The banner is shown after it, and so runs on.
void TwoByTwoScene::endGame(const std::string& reason) {
  app_.controller.pause();
  panel_.hide();
  title_.show({.title = reason, .onComplete = [this] { showHiscores(); }});
}

void TwoByTwoScene::showHiscores() {
  hiscores_.show({.myscore = score_.score(), .scoreType = ScoreType::Score});
  clock_.reset(GAME_SECONDS);
  // The tiles stay until the table has had its 500 ms to slide in.
  app_.trigger.create(*this, TABLE_TIME, [this] { grid_.removeTiles(); });
}

}  // namespace jolo::twobytwo
