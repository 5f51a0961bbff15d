/*
 * Runs the game as a round of phases: each level has a Rehearsal in the studio, then a Quiz on the
 * stage, and comes back through nextLevel() until the levels run out and the high scores appear. A
 * phase starts when its object is made and reports its end through a callback, which leads to the
 * next step. Both phases read their items or turns from levels_, so they must be gone before
 * levels_ is built again.
 */
#include "games/voice/voice_scene.h"

#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "games/voice/stage.h"
#include "games/voice/studio.h"
#include "services/audio/music.h"
#include "services/flow/trigger.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr Millis STAGE_TITLE_DELAY = 1000;
constexpr Millis END_DELAY = 1000;
constexpr Millis REPLAY_DELAY = 250;
constexpr Millis MENU_DELAY = 500;

}  // namespace

VoiceScene::VoiceScene(Services& app, VoiceGameParams params)
    : Activity(app),
      params_(std::move(params)),
      stage_(add<Stage>(app)),
      studio_(add<Studio>(app)),
      score_(add<ScoreComponent>(app, ScoreOptions{.form = ScoreOptions::Form::Percent})),
      title_(add<TitleComponent>(app)),
      panel_(add<PanelComponent>(app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft})),
      hiscores_(add<HiscoresComponent>(app)),
      recordings_(app) {
  score_.hide(Pace::Instant);
  app.music.holdOff(*this);  // it would be in every recording, whatever the pause panel's switch says
  startGame();
}

void VoiceScene::onReplay() {
  // Comes first, so that the phase's timers cannot carry the old game on during the delay.
  endPhase();
  title_.hide();
  hiscores_.hide();
  app_.trigger.create(*this, REPLAY_DELAY, [this] { startGame(); });
}

void VoiceScene::onMenu() {
  endPhase();
  // Names the base class, because a plain onMenu() would call this method again.
  app_.trigger.create(*this, MENU_DELAY, [this] { Activity::onMenu(); });
}

void VoiceScene::startGame() {
  studio_.itemLayer.clear();
  stage_.itemLayer.clear();
  studio_.reset();
  stage_.reset();
  score_.reset();

  levels_ = params_.build();
  levelsBegun_ = 0;
  score_.show();
  panel_.show();
  nextLevel();
}

void VoiceScene::nextLevel() {
  endPhase();
  // With two levels the third call finds 2 == 2 and ends the game; an empty list ends it on the
  // first.
  if (levelsBegun_ == levels_.size()) {
    params_.compositor->unload();  // the table covers everything, and is large
    app_.trigger.create(*this, END_DELAY, [this] { endGame(); });
    return;
  }
  // Must come before level() is used, which reads index levelsBegun_ - 1.
  ++levelsBegun_;
  studio_.enter();
  // After a replay the items' pictures come back once the table and the audience have gone, and a while before the
  // first item.
  stage_.exit([this] { params_.compositor->preload(); });
  announce("TITLE_LISTEN_AND_REPEAT", [this] { phaseOne(); });
}

void VoiceScene::phaseOne() {
  // getReady() runs once the last take has ended, a second before changeToStage(), so the loading
  // disturbs no recording.
  rehearsal_.emplace(
      app_, params_, studio_, recordings_, level().items, [this] { changeToStage(); }, [this] { stage_.getReady(); });
}

void VoiceScene::changeToStage() {
  endPhase();
  studio_.exit();
  stage_.enter();
  // The slide takes 700, so the title comes about 300 after the stage has arrived.
  app_.trigger.create(*this, STAGE_TITLE_DELAY, [this] { announce("TITLE_LISTEN_AND_TOUCH", [this] { phaseTwo(); }); });
}

void VoiceScene::phaseTwo() {
  quiz_.emplace(app_, params_, stage_, recordings_, score_, level().turns, [this] { nextLevel(); });
}

void VoiceScene::endPhase() {
  rehearsal_.reset();
  quiz_.reset();
}

void VoiceScene::endGame() {
  score_.hide();
  panel_.hide();
  hiscores_.show({.myscore = score_.score(), .scoreType = ScoreType::Percent});
}

void VoiceScene::announce(std::string_view textID, std::function<void()> onComplete) {
  title_.show({.title = app_.translation.get(textID), .onComplete = std::move(onComplete)});
}

}  // namespace jolo::voice_game
