/*
 * Runs the game as a chain of timed steps: restart deals the levels and shows the title,
 * beginLevel drops the animals in, and beginTurn speaks the word and then opens the turn. The
 * right tap leads through praise to endTurn, which goes on to the next turn, the next level or the
 * scores. answering_ tells whether taps and the request to listen again count, and voiceGuard_
 * keeps found animals from talking over a voice. The clock runs only while the child is searching.
 */
#include "animals/silhouette/silhouette_scene.h"

#include "animals/silhouette/penalty_text.h"
#include "components/hud/clock_component.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/title_component.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/physics/physics.h"
#include "services/services.h"
#include "ui/action_button.h"

namespace jolo::silhouette {
namespace {

constexpr Vector SCENERY_SIZE{480, 360};
constexpr int PENALTY_SECONDS = 3;

constexpr Millis DROP_IN_TIME = 1500;
constexpr Millis LISTENING_TIME = 500;  // of a prompt, before the clock runs
constexpr Millis PRAISE_DELAY = 200;
constexpr Millis PRAISE_TIME = 2500;
constexpr Millis VOICE_GUARD_TIME = 500;
constexpr Millis LEVEL_GAP = 1000;
constexpr Millis END_DELAY = 1000;
constexpr Millis REPLAY_DELAY = 250;

// A level of four turns is asked as Excited, Question, Question, Normal.
Tone promptTone(size_t turn, size_t turnCount) {
  if (turn == 0) return Tone::Excited;
  return turn + 1 == turnCount ? Tone::Normal : Tone::Question;
}

}  // namespace

// Members are made in the order of their declaration: the meadow first, then the effects and the
// HUD over it, and the clock after the HUD that holds it.
SilhouetteScene::SilhouetteScene(Services& app)
    : Activity(app),
      targets_(addMeadow()),
      clock_(hud_.add<ClockComponent>(app, ClockOptions{.bottom = true})),
      hiscores_(add<HiscoresComponent>(app)),
      title_(add<TitleComponent>(app)),
      panel_(add<PanelComponent>(app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft})) {
  hud_.add<ActionButton>(app, ActionButton::Kind::ListenAgain);
  app.controller.addEventListener<CursorCollision>(*this, [this](const CursorCollision& tap) { onTap(tap); });
  // The word is repeated only in an open turn, when level_ and turn_ point at a word that is being
  // asked.
  app.controller.onAction(*this, Action::ListenAgain, [this] {
    if (answering_) sayWord();
  });
  app.music.play("easylife");
  // Without gravity the sensors' bodies don't fall from their places.
  app.physics.setGravity({});
  restart();
}

SilhouetteScene::~SilhouetteScene() {
  // The physics service belongs to the app and outlives the scene, so it has to be stopped here.
  app_.physics.stop();
}

// The animals stand between the meadow and its front edge.
Targets& SilhouetteScene::addMeadow() {
  // Except on a pad, the centre's height is scaled by thinness, while both pictures keep their
  // full size.
  const Vector centre = SCENERY_SIZE.scaledBy({1, app_.system.isPad ? 1 : app_.system.thinness}) / 2;
  add(app_.images.create("_animals/silhouette/images/back.png", SCENERY_SIZE), centre);
  auto& targets = add<Targets>(app_);
  add<Cursor>(app_, CursorOptions{.multipleCollisions = true});
  add(app_.images.create("_animals/silhouette/images/front.png", SCENERY_SIZE), centre);
  return targets;
}

void SilhouetteScene::onPause() {
  app_.physics.pause();
  clock_.pause();
}

void SilhouetteScene::onResume() {
  app_.physics.start();
  clock_.resume();
}

void SilhouetteScene::onReplay() {
  // Closes the turn at once, since the old animals stay in the meadow until restart clears them.
  answering_ = false;
  voiceGuard_ = false;
  panel_.hide();
  hiscores_.hide();
  app_.trigger.create(*this, REPLAY_DELAY, [this] { restart(); });
}

void SilhouetteScene::restart() {
  targets_.clear();
  effects_.clear();
  clock_.reset();
  app_.physics.start();
  panel_.show();
  // A replay deals a new order. level_ goes back to 0 with it, because it indexes the list that
  // has just been replaced.
  levels_ = buildLevels(app_.random, app_.vocab.animals);
  level_ = 0;
  title_.show({.title = app_.translation.get("TITLE_GET_READY"), .onComplete = [this] { beginLevel(); }});
}

void SilhouetteScene::beginLevel() {
  turn_ = 0;
  targets_.show(level());
  // Leaves time for the drop, with its random delay, before the first word is spoken.
  app_.trigger.create(*this, DROP_IN_TIME, [this] { beginTurn(); });
}

void SilhouetteScene::beginTurn() {
  sayWord();
  // The child gets half a second to hear the word before taps count and the clock runs.
  app_.trigger.create(*this, LISTENING_TIME, [this] {
    answering_ = true;
    clock_.start();
  });
}

void SilhouetteScene::endTurn() {
  // Tested before counting on, so turn_ never passes the end of the level and word() stays valid.
  if (turn_ + 1 == level().size()) return endLevel();
  ++turn_;
  beginTurn();
}

void SilhouetteScene::endLevel() {
  targets_.hide();
  if (level_ + 1 == levels_.size()) {
    // After the last level the scores wait for 1000 + 1000 ms, so that the animals can leave
    // first.
    app_.trigger.create(*this, LEVEL_GAP + END_DELAY, [this] { endGame(); });
    return;
  }
  app_.trigger.create(*this, LEVEL_GAP, [this] {
    ++level_;
    beginLevel();
  });
}

void SilhouetteScene::endGame() {
  panel_.hide();
  hiscores_.show({.myscore = clock_.getTime(), .scoreType = ScoreType::Time});
}

void SilhouetteScene::sayWord() {
  app_.sounds.playAnimalVocab(word(),
                              {.gender = Gender::Male, .tone = promptTone(turn_, level().size()), .article = true});
}

void SilhouetteScene::onTap(const CursorCollision& tap) {
  // The probe reports a moment after the touch, and by then the game may have been paused.
  if (!answering_ || app_.controller.paused()) return;
  Silhouette* animal = pickSilhouette(tap, word());
  if (!animal) return;

  // This test has to come first. The turn stays open for 200 ms after the right tap, and a second
  // tap on the same animal would otherwise count as right again and schedule a second endTurn.
  if (animal->isDone()) {
    if (!voiceGuard_) animal->chat();
    // Runs for taps that got no answer too, so quick tapping keeps renewing the guard.
    guardVoice();
  } else if (animal->word() == word()) {
    onRightAnimal(*animal);
  } else {
    onWrongAnimal(*animal, tap.position);
  }
}

void SilhouetteScene::onRightAnimal(Silhouette& animal) {
  animal.fadeIn();
  app_.sfx.play("great", 0.3F);
  // Stops with the tap itself, so the praise costs the child no time.
  clock_.stop();
  app_.trigger.create(*this, PRAISE_DELAY, [this] { praise(); });
}

void SilhouetteScene::onWrongAnimal(Silhouette& animal, Vector position) {
  // A repeated tap on the same wrong animal is ignored for a while, with neither a sound nor more
  // seconds.
  if (!animal.chargePenalty()) return;
  app_.sfx.play("wrong_ball", 0.3F);
  showPenalty(app_, effects_, PENALTY_SECONDS, position);
}

void SilhouetteScene::praise() {
  app_.sounds.playAnimalVocab(word(),
                              {.gender = Gender::Female, .tone = Tone::Excited, .article = true, .volume = 0.7F});
  guardVoice();
  // Closed only now, after the short delay since the right tap. The next beginTurn opens it again.
  answering_ = false;
  app_.trigger.create(*this, PRAISE_TIME, [this] { endTurn(); });
}

// An earlier timer still ends the guard, so a child who keeps tapping is answered now and then.
void SilhouetteScene::guardVoice() {
  voiceGuard_ = true;
  // After taps at 0 and 300 ms the first timer ends the guard at 500, so a tap at 600 is answered
  // although the second timer runs until 800.
  app_.trigger.create(*this, VOICE_GUARD_TIME, [this] { voiceGuard_ = false; });
}

}  // namespace jolo::silhouette
