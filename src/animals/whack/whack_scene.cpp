/*
 * Runs the whole game as a chain of timed steps: startGame deals the levels, beginLevel brings in
 * a meadow and shows its title, beginTurn places the animals and speaks the prompt, and endTurn
 * leads to the next turn, the next level or the high scores. Turns end by the clock, not by the
 * last hit. Touches come back from the animals through a callback, change the counts of the turn
 * and send points to the counter by way of a floating text. A replay clears the meadows and enters
 * the chain again at startGame.
 */
#include "animals/whack/whack_scene.h"

#include <fmt/core.h>

#include "animals/whack/meadow.h"
#include "animals/whack/popup_animal.h"
#include "animals/whack/scoring.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/particles.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::whack {
namespace {

constexpr Millis SLIDE_TIME = 1500;
constexpr Millis TARGET_GRACE = 750;  // the named animals stay up longer than the others
constexpr Millis GAP_AFTER_HIT = 500;
// Targets that were missed start to sink 250 ms after endTurn and are gone 750 ms after it. The
// gap must be longer than that, or they would still be up when the next turn resets the counts.
constexpr Millis GAP_AFTER_MISS = 1500;
// Together with the gap after a hit this leaves at least 1500 ms from the end of the last turn, so
// a floating score, which takes 1200 ms to reach the counter, is in before the final score is
// read.
constexpr Millis END_DELAY = 1000;
constexpr Millis PANEL_RETURN = 150;
constexpr float POP_VOLUME = 0.3F;
constexpr int MOST_TARGETS = 4;
// At a game scale of 1: a little room below and beside the pause button, and more beside the score.
constexpr float HUD_ROOM = 4;
constexpr float SCORE_ROOM = 24;
constexpr int LONGEST_SCORE = 6;  // digits, which a quick child can reach

// Each language was recorded with its own voices for "a bear" and for "two bears".
VoiceOptions promptVoice(Language language, int targets, Random& random) {
  if (targets > 1) {
    const bool oneVoice = language == Language::English || language == Language::Chinese;
    return {.gender = oneVoice ? Gender::Female : Gender::Toggle,
            .tone = targets == MOST_TARGETS ? Tone::Excited : Tone::Normal,
            .number = targets};
  }
  const Tone tone = random.coinToss() ? Tone::Normal : Tone::Excited;
  // Chinese asks for the recording with the number one, where the other languages ask for the one
  // with an article.
  if (language == Language::Chinese) return {.gender = Gender::Toggle, .tone = tone, .number = 1};
  return {.gender = language == Language::French ? Gender::Toggle : Gender::Male, .tone = tone, .article = true};
}

// Makes a sprite of each animal just to measure it. The scene does this once and hands the figures
// to every meadow, because the holes are laid to suit all animals, not just those in play.
std::vector<PopupFigure> figuresOf(Services& app) {
  std::vector<PopupFigure> figures;
  for (const VocabEntry& animal : app.vocab.animals) figures.emplace_back(AnimalSprite(app, animal.word));
  return figures;
}

}  // namespace

WhackScene::WhackScene(Services& app)
    : Activity(app),
      sheet_(app.assets),
      figures_(figuresOf(app)),
      score_(add<ScoreComponent>(app)),
      title_(add<TitleComponent>(app)),
      panel_(add<PanelComponent>(app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft})),
      hiscores_(add<HiscoresComponent>(app)),
      sinceRise_(app.timers) {
  // With several targets up, a child may touch two of them at once.
  app.input.setMultitouch(true);
  app.music.play("doobiedoo");
  startGame();
}

// The clock of the turn stops too, so that a pause costs no points and no bonus.
void WhackScene::onPause() {
  sinceRise_.pause();
  if (promptChannel_) app_.engine.audio.pause(*promptChannel_);
}

void WhackScene::onResume() {
  sinceRise_.resume();
  if (promptChannel_) app_.engine.audio.resume(*promptChannel_);
}

void WhackScene::onReplay() {
  // The channel is emptied as it is stopped, so a later pause or resume does not reach for a
  // prompt that has ended here.
  if (promptChannel_) app_.engine.audio.stop(*std::exchange(promptChannel_, std::nullopt));
  title_.hide();
  hiscores_.hide();
  // A replay may come after levels have slid by, so the group goes back to its start. The old
  // meadows are cleared before startGame adds the new one and points `meadow_` at it.
  meadows_.setX(0);
  meadows_.clear();
  floatingScores_.clear();
  startGame();
  app_.trigger.create(*this, PANEL_RETURN, [this] { panel_.show(); });
}

void WhackScene::startGame() {
  score_.reset();
  score_.show();
  levels_ = buildLevels(app_.random, app_.vocab.animals);
  level_ = 0;
  beginLevel();
}

void WhackScene::beginLevel() {
  turn_ = 0;
  // The first meadow appears in place. A later one is put one screen to the right, inside the
  // group that endLevel is sliding to the left.
  meadow_ = &meadows_.add(std::make_unique<Meadow>(app_, level(), openSky(), figures_),
                          {level_ == 0 ? 0 : app_.system.width, 0});
  // Waits as long as the slide takes, so that the title comes when the meadow has arrived.
  app_.trigger.create(*this, SLIDE_TIME, [this] {
    title_.show(
        {.title = app_.translation.levelName(level().index, LEVEL_COUNT), .onComplete = [this] { beginTurn(); }});
  });
}

void WhackScene::beginTurn() {
  constexpr Millis DELAY = PopupAnimal::RISE_DELAY;
  targetsLeft_ = turn().targetCount;
  mistakes_ = 0;
  // Starts below zero, so that the clock reads 0 when the animals begin to rise: a touch 1200 ms
  // after this line scores as 700 ms.
  sinceRise_.reset(-DELAY);
  sinceRise_.start();

  for (const Turn::Placement& placement : turn().holes) placeAnimal(placement);
  sayPrompt();
  app_.trigger.create(*this, DELAY, [this] { app_.sfx.play("whack_popup", POP_VOLUME); });
  app_.trigger.create(*this, DELAY + turn().time, [this] { app_.sfx.play("whack_popdown", POP_VOLUME); });
  // By now the animals that were not named have sunk, unless touched on the way. In the first
  // level this comes at 500 + 3750 + 500 = 4750 ms, even if all targets were found long before.
  app_.trigger.create(*this, DELAY + turn().time + PopupAnimal::SINK_TIME, [this] { endTurn(); });
}

void WhackScene::endTurn() {
  if (targetsLeft_ > 0) app_.sfx.play("whack_miss");
  app_.trigger.create(*this, targetsLeft_ > 0 ? GAP_AFTER_MISS : GAP_AFTER_HIT, [this] {
    if (turn_ + 1 == level().turns.size()) {
      endLevel();
    } else {
      ++turn_;
      beginTurn();
    }
  });
}

void WhackScene::endLevel() {
  // The old meadow is still seen while it slides out, so its holes are emptied first.
  meadow_->emptyHoles();
  if (level_ + 1 == levels_.size()) {
    app_.trigger.create(*this, END_DELAY, [this] { endGame(); });
    return;
  }
  // Keeps the old meadow by value, because beginLevel below points `meadow_` at the new one long
  // before the slide ends.
  const auto arrive = [this, old = meadow_] {
    old->remove();
    // On a screen 1000 wide the group now stands at -1000 and the new meadow at 1000 within it.
    // Setting both to 0 leaves the picture where it is and readies the group for the next slide.
    meadows_.setX(0);
    meadow_->setX(0);
  };
  app_.tween.create(
      meadows_, {.time = SLIDE_TIME, .x = -app_.system.width, .transition = easing::inOutQuad, .onComplete = arrive});
  // The level must be counted up before beginLevel, which builds its meadow from the current one.
  ++level_;
  beginLevel();
}

void WhackScene::endGame() {
  score_.hide();
  panel_.hide();
  hiscores_.show({.myscore = score_.score(), .scoreType = ScoreType::Score});
}

void WhackScene::placeAnimal(const Turn::Placement& placement) {
  const Hole& hole = meadow_->holes()[placement.hole];
  // Comparing pointers is enough, since target and placements are taken from the same list of
  // entries.
  const bool isTarget = placement.item == turn().targetItem;
  hole.group.add<PopupAnimal>(
      app_, placement.item->word, hole.centre, openSky(), turn().time + (isTarget ? TARGET_GRACE : 0),
      [this, isTarget](PopupAnimal& animal) { isTarget ? onRightAnimal(animal) : onWrongAnimal(animal); });
}

// The band between the pause button in the top left corner and the score in the top right one, where a head may
// rise to the top edge.
Rect WhackScene::openSky() const {
  // The margins are given for a scale of 1 and divided by the real one: at a scale of 2, the 24
  // beside the score become 12.
  const float scale = app_.system.gameScale;
  const Rect pause = panel_.pauseButtonArea();
  // Room is kept for six digits whatever the score is now, so the sky does not shrink during the
  // game and the laid holes stay right.
  const Rect score = score_.area(LONGEST_SCORE);
  return {pause.right + HUD_ROOM / scale, std::max(pause.bottom, score.bottom) + HUD_ROOM / scale,
          score.left - SCORE_ROOM / scale, app_.system.height};
}

void WhackScene::sayPrompt() {
  const int targets = turn().targetCount;
  const VocabEntry& animal = *turn().targetItem;
  // The channel is kept so that a pause or a replay can act on the prompt while it is heard.
  promptChannel_ = app_.sounds.playAnimalVocab(targets == 1 ? animal.word : animal.plural,
                                               promptVoice(app_.product.language, targets, app_.random));
}

void WhackScene::onRightAnimal(PopupAnimal& animal) {
  animal.cheer();
  app_.sfx.play("good", 0.4F);
  app_.sfx.play("whack_popdown", POP_VOLUME);
  // The position is relative to the hole's group, so the particles go into that same group.
  app_.particles.emit("gold_fountain", *animal.parent(), animal.position());
  // The earlier targets of a turn earn nothing by themselves; the last one brings the points for
  // all of them, by the time it was touched.
  if (--targetsLeft_ > 0) return;

  const auto [points, doubled] = scoreTurn(sinceRise_.elapsed(), turn().targetCount, mistakes_);
  if (doubled) app_.sfx.play("whack_fast", 0.5F);
  floatScore(points, doubled ? COLORS::GREEN : COLORS::ORANGE, animal.hole());
  app_.sfx.play("vox_" + animal.word());
}

void WhackScene::onWrongAnimal(PopupAnimal& animal) {
  app_.sfx.play(fmt::format("whack_penalty{}", app_.random(2)), 0.7F);
  animal.sulk();
  // Counts the mistake before pricing it: the first costs 100, the second 200, the third 300. The
  // count also takes away the bonus of this turn.
  floatScore(penalty(++mistakes_), COLORS::RED, animal.hole());
}

// The points reach the counter only when their text has faded.
void WhackScene::floatScore(int points, Color color, Vector hole) {
  // The text starts 100 above the hole, climbs 50 more while it grows, stays until 1000 ms and
  // fades in the next 200. The sign is always written, as in +560 or -100.
  auto& text = floatingScores_.add(
      app_.bmf.newColoredString(fmt::format("{:+}", points), {.rgb = color, .scale = 0.5F, .align = Align::Center}),
      hole - Vector(0, 100));
  const auto count = [this, &text, points] {
    text.remove();
    app_.controller.dispatchEvent(IncrementScore{points});
  };
  app_.tween.create(text, {.time = 700, .y = text.y() - 50, .scale = 1.2F, .transition = easing::outQuad});
  app_.tween.create(text, {.time = 200, .delay = 1000, .scale = 1.4F, .alpha = 0, .onComplete = count});
}

}  // namespace jolo::whack
