#include "animals/spell/board_scene.h"

#include "animals/spell/levels.h"
#include "components/hud/clock_component.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/title_component.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "games/walls.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/lang/translation.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo::spell {
namespace {

constexpr Vector GRAVITY{0, -5};  // the balls float up
Fixture wallMaterial() {
  return {.density = 1, .friction = 5, .bounce = 0.05F, .filter = BOARD_FILTER};
}

// At a game scale of 1: a little room below and beside the pause button, and more beside the clock.
constexpr float HUD_ROOM = 4;
constexpr float CLOCK_ROOM = 15;
constexpr int LONGEST_CLOCK = 3;  // whole seconds: a slow child passes 100

constexpr Millis TITLE_DELAY = 400;
constexpr Millis SCROLL_TIME = 2000;
constexpr Millis LAST_PAUSE_CHANCE = 2000;  // after the last level is solved
constexpr Millis CELEBRATION_TIME = 4000;
constexpr Millis FADE_OUT_TIME = 200;
constexpr Millis END_DELAY = 1000;
constexpr float PARTING_SPARKLE = 0.2F;  // seconds

}  // namespace

BoardScene::BoardScene(Services& app, BoardRules rules)
    : Activity(app),
      rules_(std::move(rules)),
      sheet_(app.assets),
      backdrop_(add<ParallaxBackdrop>(app, rules_.backdrop)),
      hiscores_(add<HiscoresComponent>(app)),
      title_(add<TitleComponent>(app)),
      panel_(add<PanelComponent>(
          app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft, .pause_button_layer = &hud_})),
      clock_(hud_.add<ClockComponent>(app)) {
  add<Walls>(app, WallsOptions{.material = wallMaterial()});
  fenceOffHud();
  app.physics.start();
  app.physics.setGravity(GRAVITY);
  app.input.setMultitouch(true);
  app.music.play("plodpop");
  app.sfx.load({"stretch", "bump", "snap_in", "snap_out"});
}

// The balls float up to the top edge, where the pause button and the clock stand in the corners: the play field
// ends where they begin.
void BoardScene::fenceOffHud() {
  const float scale = app_.system.gameScale;
  const Rect pause = panel_.pauseButtonArea();
  const Rect clock = clock_.area(LONGEST_CLOCK);
  const float bottom = std::max(pause.bottom, clock.bottom) + HUD_ROOM / scale;
  for (const Rect& corner : {Rect{0, 0, pause.right + HUD_ROOM / scale, bottom},
                             Rect{clock.left - CLOCK_ROOM / scale, 0, app_.system.width, bottom}}) {
    auto& fence = add<Rectangle>(corner);
    fence.setVisible(false);
    app_.physics.addBody(fence, {.type = BodyType::Static, .fixtures = {wallMaterial()}});
  }
}

BoardScene::~BoardScene() {
  app_.physics.stop();
}

void BoardScene::onPause() {
  app_.physics.pause();
  clock_.pause();
}

void BoardScene::onResume() {
  app_.physics.start();
  clock_.resume();
}

void BoardScene::onReplay() {
  if (board_) {
    board_->close();
    discard(*board_);
  }
  title_.hide();
  hiscores_.hide();
  // Started at once, so that the first balls have spread out by the time they show.
  app_.physics.reset();
  app_.physics.start();
  newGame();
}

void BoardScene::newGame() {
  backdrop_.set(0);
  backdrop_.removeAllAnimals();
  placeAnimals();
  level_ = 0;
  offerPause(true);
  clock_.reset();
  app_.trigger.create(*this, TITLE_DELAY, [this] {
    title_.show({.title = app_.translation.get("TITLE_GET_READY"), .onComplete = [this] { buildLevel(); }});
  });
}

void BoardScene::buildLevel() {
  game_.clear();
  board_ = game_.add<Board>(app_, effects_, rules_.attraction);
  board_->setAlpha(0);
  setUp(*board_);
  board_->settled.connect(*this, [this] {
    if (judge(*board_)) completeLevel();
  });
  app_.sounds.toggleGender();
  backdrop_.to(pageOf(level_), SCROLL_TIME, [this] { startLevel(); });
}

void BoardScene::startLevel() {
  clock_.start();
  board_->open();
  board_->sparkle();
  app_.sfx.play("letters_in#03", 0.2F);
  app_.tween.create(*board_, {.time = rules_.fadeInTime, .alpha = 1});
  onLevelStart(*board_);
}

void BoardScene::completeLevel() {
  clock_.stop();
  board_->close();
  app_.sfx.play("snap_in", 0.3F);
  celebrate(*board_);
  if (isLastLevel()) app_.trigger.create(*this, LAST_PAUSE_CHANCE, [this] { offerPause(false); });
  app_.trigger.create(*this, CELEBRATION_TIME, [this] { endLevel(); });
}

void BoardScene::endLevel() {
  const auto next = [this] {
    if (isLastLevel()) return endGame();
    ++level_;
    buildLevel();
  };
  board_->sparkle(PARTING_SPARKLE);
  app_.sfx.play("letters_leave#03");
  app_.tween.create(*board_, {.time = FADE_OUT_TIME, .alpha = 0, .onComplete = next});
}

void BoardScene::endGame() {
  game_.clear();
  app_.physics.pause();
  app_.trigger.create(*this, END_DELAY,
                      [this] { hiscores_.show({.myscore = clock_.getTime(), .scoreType = ScoreType::Time}); });
}

// The button lies under the balls, outside the panel, and would stay in view without it.
void BoardScene::offerPause(bool offered) {
  offered ? panel_.show() : panel_.hide();
  panel_.getPauseButton().setVisible(offered);
}

bool BoardScene::isLastLevel() const {
  return pageOf(level_) == LEVEL_COUNT;
}

int BoardScene::nudge() {
  return app_.random(-4, 5);
}

}  // namespace jolo::spell
