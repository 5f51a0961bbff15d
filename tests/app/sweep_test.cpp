// Every game of every taught language, played to its score table on every shape of screen that a family's device
// may have, by a child who answers right and by one who drops balls where they do not fit and taps at random. It
// checks what a child relies on: the game ends on its table, a hole holds one ball, every ball stays in the
// picture, no head rises under the HUD, every rim in the meadow is whole, and no clip is missing (which every test
// child checks as it ends).
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/random.h"
#include "base/text.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "config/lesson_data.h"
#include "support/ball_player.h"
#include "support/meadow_look.h"
#include "support/seeker.h"
#include "support/speaker.h"
#include "support/tile_player.h"
#include "support/whacker.h"

namespace jolo {
namespace {

constexpr Millis TABLE_WAIT = 10 * SECOND;
constexpr Millis WHOLE_SONG = 100 * SECOND;
constexpr int SILHOUETTE_PROMPTS = 2 + 3 + 4 + 6 + 8 + 10;
constexpr int VOICE_TURNS[] = {5, 7, 8};
constexpr int LONGEST_SCORE = 6;  // digits, which a quick child can reach
constexpr int RANDOM_TAPS = 2;
const PanelOptions TOP_LEFT{.pause_button_location = PanelOptions::Corner::TopLeft};

enum class Kind { Right, Random };

struct Run {
  std::string product;
  DeviceInfo device;
  std::uint32_t seed;
  Kind kind;

  std::string where() const {
    return product + " on " + device.model + " " + std::to_string(device.screenWidth) + "x" +
           std::to_string(device.screenHeight) + ", seed " + std::to_string(seed) +
           (kind == Kind::Right ? ", right" : ", random");
  }
};

// Each as a desktop window and as the phone or tablet of that shape.
std::vector<DeviceInfo> twelveShapes() {
  std::vector<DeviceInfo> shapes;
  for (const auto& [handheld, width, height] : {std::tuple{"iPhone", 1280, 720},
                                                {"iPhone", 960, 640},
                                                {"iPad", 1024, 768},
                                                {"iPad", 2048, 1536},
                                                {"iPhone", 1136, 640},
                                                {"iPhone", 2436, 1125}}) {
    shapes.push_back({.model = "Linux", .screenWidth = width, .screenHeight = height});
    shapes.push_back({.model = handheld, .screenWidth = width, .screenHeight = height});
  }
  return shapes;
}

// Anywhere but on the pause button, which would end the game through the panel's menu.
void tapAtRandom(Child& child, Random& random) {
  const Rect pause = child.pixels(PanelComponent::pauseButtonAreaOf(child.app().system, TOP_LEFT).grown(20));
  const Rect bottomPause = child.pixels(PanelComponent::pauseButtonAreaOf(child.app().system, {}).grown(20));
  const Vector size = child.engine().screen.pixelSize;
  for (int tap = 0; tap < RANDOM_TAPS; ++tap) {
    const Vector point(random() * size.x, random() * size.y);
    if (!pause.contains(point) && !bottomPause.contains(point)) child.tap(point);
  }
}

void expectTable(Child& child, const Run& run, Millis limit = TABLE_WAIT) {
  EXPECT_TRUE(child.waitToSee("replay_button", limit)) << run.where() << " in " << child.scene();
}

void playWhack(const Run& run) {
  Whacker child({.device = run.device, .seed = run.seed}, {.product = run.product});
  Random random(run.seed);
  child.openActivity("whack");
  const std::vector<Rect> hud{child.pixels(PanelComponent::pauseButtonAreaOf(child.app().system, TOP_LEFT)),
                              child.pixels(ScoreComponent::areaOf(child.app(), {}, LONGEST_SCORE))};
  HeadWatch watch;
  RimWatch rims;
  child.playToTable([&](const std::string& animal) {
    rims.look(child.objects());
    child.wait(500 + 300);
    watch.look(child);
    for (const VisibleObject& head : child.findAll("_head")) {
      for (const Rect& corner : hud) EXPECT_FALSE(head.box.overlaps(corner)) << run.where() << " " << head.name;
    }
    if (run.kind == Kind::Random) tapAtRandom(child, random);
    for (const auto& head : child.findAll(animal + "_head")) child.touch(head);
  });
  watch.expectFaces(run.where());
  rims.expectWhole(run.where());
}

void playSilhouettes(const Run& run) {
  Seeker child({.device = run.device, .seed = run.seed}, {.product = run.product});
  Random random(run.seed);
  for (int prompt = 0; prompt < SILHOUETTE_PROMPTS; ++prompt) {
    const std::string word = child.hearPrompt();
    if (run.kind == Kind::Random) tapAtRandom(child, random);
    child.tapAnimal(word);
  }
  expectTable(child, run);
}

// One ball to a hole, and all of them where a finger can reach them.
template <typename Player>
void expectBallsInPlace(Player& child, const std::vector<std::string>& texts, const Run& run) {
  const auto holes = child.holes();
  for (size_t hole = 0; hole < holes.size() && hole < texts.size(); ++hole) {
    EXPECT_LE(child.ballsIn(holes[hole], texts[hole]), 1) << run.where() << ", " << texts[hole];
  }
  EXPECT_EQ(child.balls().size(), texts.size()) << run.where() << ": a ball has left the picture";
}

// Fills one hole, then lets go of other balls on it.
void dropOnFilledHole(BallPlayer& child, const std::vector<std::string>& texts, Random& random) {
  child.fillHole(texts, 0);
  for (int drop = 0; drop < 2; ++drop) {
    const std::string& text = texts[static_cast<size_t>(random(static_cast<int>(texts.size()))) - 1];
    child.dropAt(text, texts, child.holes()[0]);
  }
}

template <typename Player>
void playBoards(Player& child, const Run& run, const std::function<std::vector<std::string>()>& look) {
  Random random(run.seed);
  for (int level = 1; level <= spell::LEVEL_COUNT; ++level) {
    child.waitForBoard();
    const auto texts = look();
    // The balls let go may fill the other holes by themselves.
    const int solved = child.heard("/snap_in");
    const auto isSolved = [&] { return child.heard("/snap_in") > solved; };
    if (run.kind == Kind::Random && texts.size() > 1) {
      dropOnFilledHole(child, texts, random);
      if (isSolved()) continue;
      expectBallsInPlace(child, texts, run);
      tapAtRandom(child, random);
    }
    child.wait(SECOND);
    if (isSolved()) continue;
    expectBallsInPlace(child, texts, run);
    ASSERT_TRUE(child.fill(texts)) << run.where() << ", level " << level;
  }
  expectTable(child, run);
}

void playSpelling(const Run& run) {
  Speller child(run.product, {.device = run.device, .seed = run.seed});
  playBoards(child, run, [&] { return child.hearWord(); });
}

void playCharacters(const Run& run) {
  Reader child({.device = run.device, .seed = run.seed});
  playBoards(child, run, [&] {
    // An animal that was touched turns away for a moment.
    EXPECT_TRUE(child.waitUntil([&] { return child.characters().size() == child.holes().size(); }, 3 * SECOND));
    return child.characters();
  });
}

void playTiles(const Run& run) {
  TilePlayer child({.device = run.device, .seed = run.seed}, {.product = run.product});
  Random random(run.seed);
  child.open();
  while (!child.heard("times_up")) {
    const auto swaps = child.look();
    if (swaps.empty()) break;
    if (run.kind == Kind::Random) tapAtRandom(child, random);
    const auto best = std::ranges::max(swaps, {}, [&](auto swap) { return child.foresee(swap).points(); });
    child.waitTill(child.play(run.kind == Kind::Right ? best : swaps.front()).still);
  }
  expectTable(child, run);
}

void playSong(const Run& run) {
  Child child({.device = run.device, .seed = run.seed}, {.product = run.product});
  Random random(run.seed);
  child.openActivity("song");
  for (Millis sung = 0; sung < WHOLE_SONG && !child.sees("replay_button"); sung += SECOND) {
    if (run.kind == Kind::Random) tapAtRandom(child, random);
    child.wait(SECOND);
  }
  expectTable(child, run);
}

void playVoice(const Run& run) {
  Speaker child(run.device, Speaker::Ears::Shut, {.product = run.product}, run.seed);
  Random random(run.seed);
  for (const int turns : VOICE_TURNS) {
    ASSERT_NO_FATAL_FAILURE(child.nameFourItems()) << run.where();
    for (int turn = 0; turn < turns; ++turn) {
      const auto options = child.nextTurn();
      child.wait(CURTAINS_OPEN);
      if (run.kind == Kind::Random) {
        child.tap(options[static_cast<size_t>(random(static_cast<int>(options.size()))) - 1].spot);
        child.wait(2 * SECOND);
      }
      child.tap(options.back().spot);
      child.wait(1100);
    }
  }
  expectTable(child, run);
}

void play(std::string_view activity, const Run& run) {
  if (activity == "whack") return playWhack(run);
  if (activity == "silhouette") return playSilhouettes(run);
  if (activity == "spell") return playSpelling(run);
  if (activity == "char") return playCharacters(run);
  if (activity == "twobytwo") return playTiles(run);
  if (activity == "song") return playSong(run);
  if (activity == "voice") return playVoice(run);
  ADD_FAILURE() << "no child plays " << activity;
}

struct Sweep {
  const char* product;
  const char* activity;
};

class Finishing : public testing::TestWithParam<Sweep> {};

// JOLO_SWEEP_SEEDS plays each shape with more seeds, for a longer run.
TEST_P(Finishing, EveryShapeAndEitherChildReachTheTable) {
  const char* seeds = std::getenv("JOLO_SWEEP_SEEDS");
  const auto count = static_cast<std::uint32_t>(parseNumber(seeds ? seeds : "").value_or(2));
  for (std::uint32_t seed = 1; seed <= count; ++seed) {
    for (size_t shape = 0; const DeviceInfo& device : twelveShapes()) {
      // The kinds of child take turns, so that each meets every shape once in two seeds.
      const Kind kind = (shape++ + seed) % 2 ? Kind::Right : Kind::Random;
      play(GetParam().activity, {GetParam().product, device, seed * 7919 + static_cast<std::uint32_t>(shape), kind});
    }
  }
}

std::vector<Sweep> everyGame() {
  std::vector<Sweep> games;
  for (const char* product : {"JEanimals", "JS", "JC", "JF", "JG"}) {
    for (const char* activity : {"whack", "silhouette", "twobytwo", "voice"}) games.push_back({product, activity});
    games.push_back({product, std::string_view(product) == "JC" ? "char" : "spell"});
    if (std::string_view(product) == "JEanimals") games.push_back({product, "song"});  // sung in English only
  }
  return games;
}

INSTANTIATE_TEST_SUITE_P(Games, Finishing, testing::ValuesIn(everyGame()),
                         [](const auto& game) { return std::string(game.param.product) + "_" + game.param.activity; });

}  // namespace
}  // namespace jolo
