/*
 * Runs the spelling game on top of the board scene, which asks for animals, then for a board, and
 * judges it during play. Words and animals are kept in two lists in the same order, and level()
 * picks from both. Each letter of the word becomes one hole and one ball, and touching a hole
 * repeats the word.
 */
#include "animals/spell/spell_scene.h"

#include <algorithm>

#include "animals/spell/levels.h"
#include "base/text.h"
#include "base/utf8.h"
#include "config/product.h"
#include "services/audio/sounds.h"
#include "services/flow/command_throttle.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/fonts.h"
#include "services/services.h"

namespace jolo::spell {
namespace {

constexpr float TARGET_Y = 275;  // on a 3:2 screen
constexpr float PAD_TARGET_Y = 310;
constexpr Color BALL_COLOR{0.4705F, 0.3137F, 0.1372F};

constexpr float HOLE_SPREAD = 1.3F;
constexpr Millis HOLE_BOUNCE_TIME = 600;
constexpr Millis PROMPT_DELAY = 300;

constexpr Vector LEAP{0, -33};
constexpr Millis CHEER_DELAY = 500;
constexpr Millis CHEER_TIME = 1500;

int letterCount(const VocabEntry& animal) {
  return utfCharCount(animal.spelling);
}

}  // namespace

SpellScene::SpellScene(Services& app) : BoardScene(app, {.attraction = 18000, .fadeInTime = 200}) {
  // Started here and not in the base constructor, from which virtual calls would not reach the
  // overrides of this class.
  newGame();
}

void SpellScene::placeAnimals() {
  // The backdrop takes the animals over and this list only points at them, so it is emptied before
  // a new set is placed.
  animals_.clear();
  words_ = chooseAnimals(app_.random, app_.vocab.animals, letterCount);
  for (const VocabEntry* entry : words_) {
    auto animal = std::make_unique<MeadowAnimal>(app_, entry->word);
    // Read before the animal is added, the size is its level: the first animal has level 0 and
    // goes to page 1.
    const int page = pageOf(animals_.size());
    animals_.push_back(animal.get());
    backdrop().placeAnimal(page, std::move(animal));
  }
}

void SpellScene::setUp(Board& board) {
  const VocabEntry& entry = *words_[level()];
  const auto [spacing, scale] = wordSize(letterCount(entry));
  // Half the row lies left of the centre. Six letters at a spacing of 72 start 180 to the left and
  // end 180 to the right.
  Vector hole(app_.system.centre().x - spacing * static_cast<float>(letterCount(entry) - 1) / 2,
              app_.system.isPad ? PAD_TARGET_Y : TARGET_Y * app_.system.thinness);
  for (const std::string& letter : spelledLetters(entry, app_.product.language)) {
    addHole(board, letter, hole, scale);
    addBall(board, letter, scale);
    hole.x += spacing;
  }
}

void SpellScene::addHole(Board& board, const std::string& letter, Vector position, float scale) {
  board.addHole(letter, position, scale).touch.connect(*this, [this](const TouchEvent& event) {
    if (event.began()) app_.throttle.push([this] { sayWord(); });
    return false;
  });
}

void SpellScene::addBall(Board& board, const std::string& letter, float scale) {
  const BallDesign design{
      .key = letter, .text = letter, .font = app_.fonts.white_128, .scale = scale, .color = BALL_COLOR};
  board.addBall(design, BALL_START + Vector(nudge(), 0)).grabbed.connect(*this, [this, letter] {
    app_.sounds.playLetter(toLower(letter), {.gender = Gender::Toggle});  // a capital is named as its small letter
  });
}

void SpellScene::onLevelStart(Board& board) {
  const float middle = app_.system.centre().x;
  for (const Hole& hole : board.holes()) {
    const float place = hole.image.x();
    // Moved out first, so that the tween has a way to go back: a hole 180 from the middle starts
    // at 234.
    hole.image.setX(middle + (place - middle) * HOLE_SPREAD);
    app_.tween.create(hole.image, {.time = HOLE_BOUNCE_TIME, .x = place, .transition = easing::outBounce});
  }
  app_.trigger.create(*this, PROMPT_DELAY, [this] { sayWord(); });
}

bool SpellScene::judge(const Board& board) {
  // A ball still in the child's hand does not count, even over its right hole, so the level cannot
  // be won before it is let go.
  return std::ranges::all_of(board.balls(), [](const Ball* ball) { return ball->correct && !ball->isHeld(); });
}

void SpellScene::celebrate(Board& board) {
  board.scatter(LEAP);
  // The cheer begins at 500 ms and the name follows at 2000 ms, when the laugh has had its time.
  // Both callbacks look the animal up by level() as they run, so the level must not move on before
  // then.
  app_.trigger.create(*this, CHEER_DELAY, [this] { animal().cheer(CHEER_TIME); });
  app_.trigger.create(*this, CHEER_DELAY + CHEER_TIME, [this] {
    app_.sounds.playAnimalVocab(
        animal().word(), {.gender = Gender::Previous, .tone = Tone::Excited, .article = false, .important = true});
  });
}

void SpellScene::sayWord() {
  app_.sounds.playAnimalVocab(animal().word(),
                              {.gender = Gender::Other, .tone = Tone::Normal, .article = false, .important = true});
}

}  // namespace jolo::spell
