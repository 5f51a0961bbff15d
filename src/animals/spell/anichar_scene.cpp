/*
 * Plays spelling with Chinese characters on top of BoardScene. placeAnimals fills levels_ once per
 * game and gives the sprites to the backdrop; setUp then reads the current level and makes a hole
 * and a ball for each character. During play judge walks the same level against the board's holes
 * on every frame, so the holes must keep the order of the animals and their characters. discard
 * takes the old board away on a replay.
 */
#include "animals/spell/anichar_scene.h"

#include "animals/spell/levels.h"
#include "config/colors.h"
#include "games/text_label.h"
#include "services/audio/sounds.h"
#include "services/flow/tween.h"
#include "services/graphics/fonts.h"
#include "services/services.h"

namespace jolo::spell {
namespace {

constexpr float BACKDROP_Y = -60;  // makes room for two rows of holes
constexpr float TARGET_Y = 278;    // on a 3:2 screen
constexpr float PAD_TARGET_Y = 320;
constexpr float COLUMN_RISE = 36;  // of a column's middle above TARGET_Y
constexpr float HOLE_SPACING = 58;
constexpr float BALL_SCALE = 0.8F;
constexpr Color GLOW = Color::gray(0.4F);
constexpr Color LEVEL_COLORS[LEVEL_COUNT] = {COLORS::RED,   COLORS::ORANGE, COLORS::YELLOW,
                                             COLORS::GREEN, COLORS::BLUE,   COLORS::PURPLE};

constexpr Millis CHEER_TIME = 1000;
constexpr Millis DISCARD_TIME = 150;

int characterCount(const VocabEntry& animal) {
  return static_cast<int>(animal.chinese.size());
}

}  // namespace

AnicharScene::AnicharScene(Services& app)
    : BoardScene(app, {.attraction = 8000, .fadeInTime = 500, .backdrop = {.getPos = arcPositions}}) {
  backdrop().setY(BACKDROP_Y);
  // Called here and not in BoardScene's constructor, because newGame calls placeAnimals, and a
  // virtual call from a base constructor does not reach this class.
  newGame();
}

void AnicharScene::placeAnimals() {
  levels_.clear();
  for (const Animals& group : growSupply(app_.random, chooseAnimals(app_.random, app_.vocab.animals, characterCount))) {
    // Read before the new level is added, while the size is still that level's index.
    const int page = pageOf(levels_.size());
    std::vector<Supply>& supply = levels_.emplace_back();
    std::vector<std::unique_ptr<DisplayObject>> sprites;
    for (const VocabEntry* entry : group) {
      auto sprite = makeAnimal(entry->word);
      // Supply keeps references only. Moving the unique_ptr in the next step leaves the sprite at
      // its address, so this one stays good for as long as the backdrop keeps the animal.
      supply.push_back({entry->chinese, *sprite});
      sprites.push_back(std::move(sprite));
    }
    backdrop().placeAnimals(page, std::move(sprites));
  }
}

std::unique_ptr<MeadowAnimal> AnicharScene::makeAnimal(const std::string& word) {
  auto animal = std::make_unique<MeadowAnimal>(app_, word);
  animal->touch.connect(*this, [this, word](const TouchEvent& event) {
    if (!event.began()) return false;
    app_.sounds.playAnimalVocab(word,
                                {.gender = Gender::Other, .tone = Tone::Normal, .article = true, .important = true});
    return false;
  });
  return animal;
}

void AnicharScene::setUp(Board& board) {
  const std::vector<Supply>& supply = levels_[level()];
  const std::vector<Vector> positions = arcPositions(static_cast<int>(supply.size()));
  labels_ = board.add<Group>();
  for (size_t i = 0; i < supply.size(); ++i) {
    addHoles(board, supply[i].characters, positions[i]);
    for (const ChineseSyllable& character : supply[i].characters) addBall(board, character, *labels_);
  }
  // The holes and balls were added after the labels' group and would otherwise cover the names.
  labels_->toFront();
}

void AnicharScene::addHoles(Board& board, const std::vector<ChineseSyllable>& characters, Vector animalPosition) {
  const float targetY = app_.system.isPad ? PAD_TARGET_Y : TARGET_Y * app_.system.thinness;
  const float halfColumn = HOLE_SPACING * static_cast<float>(characters.size() - 1) / 2;
  // On the widest screens a column would hang over the bottom edge.
  const float lowest = app_.system.height - HOLE_SPACING / 2 - halfColumn;
  // The middle of the column is limited first, then the first hole goes half a column above it.
  // With three characters, a height of 320, a thinness of 1 and an animal at y = 0, the middle is
  // min(242, 233) = 233 and the holes lie at 175, 233 and 291, the last one 29 above the edge.
  Vector hole(animalPosition.x, std::min(targetY - COLUMN_RISE + animalPosition.y, lowest) - halfColumn);
  for (const ChineseSyllable& character : characters) {
    board.addHole(character.tCharacter, hole, BALL_SCALE);
    hole.y += HOLE_SPACING;
  }
}

void AnicharScene::addBall(Board& board, const ChineseSyllable& character, Group& labels) {
  const bool simplified = app_.fonts.chineseCharacters() == ChineseCharacters::Simplified;
  // The key is the traditional character in either script, as in addHoles, so the choice of script
  // changes only what is written on the ball.
  const BallDesign design{.key = character.tCharacter,
                          .text = simplified ? character.sCharacter : character.tCharacter,
                          .font = app_.fonts.characterFont(),
                          .scale = BALL_SCALE,
                          .color = LEVEL_COLORS[level()],
                          .glow = GLOW,
                          .glazedLabel = true};
  Ball& ball = board.addBall(design, BALL_START + Vector{nudge(), nudge()});
  // The handler keeps its own handle to this ball's last label, so grabbing the ball again
  // replaces the name and does not stack a second one.
  ball.grabbed.connect(labels, [this, &ball, &character, &labels, name = Handle<TextLabel>()]() mutable {
    app_.sounds.playCharacter(character.audio, {.gender = Gender::Previous});
    if (name) name->remove();
    name = labels.add<TextLabel>(
        app_, ball, character.pinyin,
        TextLabelOptions{.style = TextLabelOptions::Style::SpellBounce, .clearance = ball.radius()});
  });
}

// Holes were made in the order of the animals. Each animal cheers once, when its own are filled.
bool AnicharScene::judge(const Board& board) {
  bool solved = true;
  size_t hole = 0;
  for (Supply& animal : levels_[level()]) {
    bool filled = true;
    // The index moves on even after an empty hole, so that the next animal starts at its own: with
    // two and three characters they have holes 0 to 1 and 2 to 4.
    for (const size_t end = hole + animal.characters.size(); hole < end; ++hole) {
      filled = filled && board.holes()[hole].isFilled();
    }
    // The exchange runs only for a filled animal. One that is emptied and filled again does not
    // cheer twice, though the level stays unsolved meanwhile.
    if (filled && !std::exchange(animal.complete, true)) animal.sprite.cheer(CHEER_TIME);
    solved = solved && filled;
  }
  return solved;
}

void AnicharScene::discard(Board& board) {
  labels_->clear();
  app_.tween.create(board, {.time = DISCARD_TIME, .alpha = 0, .onComplete = [&board] { board.remove(); }});
}

}  // namespace jolo::spell
