/*
 * Plays a tile-swapping game through TilePlayer and compares its score, clock and sounds with
 * figures worked out beforehand. The usual path is to open the game, look for legal swaps, play
 * one, which returns a forecast of prizes, and wait till the forecast's `still` time before
 * looking again. Most tests watch the running scene, so the order of taps and waits matters to the
 * millisecond. The last two work below it: one hands a grid a model built by hand, the other
 * checks the voice picked for a group.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "animals/twobytwo/twobytwo_scene.h"
#include "base/lists.h"
#include "components/hud/clock_component.h"
#include "games/twobytwo/grid.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/tile_player.h"

namespace jolo::animals_twobytwo {
namespace {

using namespace tile_oracle;
using Prize = TilePlayer::Prize;

// Slack after the reckoned end. With an end at 70,000 ms, a prize arriving at 70,150 still counts
// towards the expected score and one at 70,201 does not.
constexpr Millis TIME_UP_GRACE = 200;

// Goes through the controller as an event, so the clock component itself makes the change. A
// negative number takes time away, which a later test uses to empty the clock.
void addSeconds(TilePlayer& child, double seconds) {
  child.app().controller.dispatchEvent(ClockIncrementTime{.number = seconds});
}

// Goes for chains until it has met every kind of prize, then keeps clear of bonuses so that the time runs out.
std::vector<Prize> playUntilTimeIsUp(TilePlayer& child) {
  std::vector<Prize> won;
  while (!child.heard("times_up")) {
    const std::vector<Swap> swaps = child.look();
    // A stuck game yields an empty list, which hasEveryKind turns down, so the caller moves on to
    // the next seed.
    if (swaps.empty()) return {};
    const bool greedy = std::ranges::none_of(won, [](const Prize& prize) { return prize.multiplier > 1; });
    const auto appeal = [&](Swap swap) {
      // Negating the seconds makes max pick the swap with the smallest time bonus: bonuses of 0
      // and 10 become 0 and -10, and the swap without a bonus wins.
      return greedy ? child.foresee(swap).points() : -child.foresee(swap).seconds();
    };
    const auto forecast = child.play(std::ranges::max(swaps, {}, appeal));
    add(won, forecast.prizes);
    // The next look must find a board at rest, because its swaps are judged from what lies there.
    child.waitTill(forecast.still);
  }
  return won;
}

// The member pointers act as predicates, so a prize counts for `seconds` or `earlier` when that
// value is not zero. An empty list has none of the kinds.
bool hasEveryKind(const std::vector<Prize>& won) {
  return std::ranges::any_of(won, &Prize::seconds) && std::ranges::any_of(won, &Prize::earlier) &&
         std::ranges::any_of(won, [](const Prize& prize) { return prize.multiplier > 1; });
}

void playUntilStuck(TilePlayer& child) {
  // Extra time keeps the clock from ending the game before the moves run out.
  addSeconds(child, 10'000);
  for (auto swaps = child.look(); !swaps.empty(); swaps = child.look()) child.waitTill(child.play(swaps[0]).still);
}

TEST(TwoByTwo, AChildPlaysUntilTheTimeIsUpAndGetsTheScoreItWorkedOut) {
  // Now and then a game gets stuck first, or lacks a kind of prize.
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    TilePlayer child(Platform{.seed = seed});
    child.open();
    const std::vector<Prize> won = playUntilTimeIsUp(child);
    if (!hasEveryKind(won)) continue;

    Millis end = child.clockStart + 60 * SECOND;
    int score = 0;
    for (const Prize& prize : won) {
      // Bonuses are added in the order won, and only while the end reckoned so far lies ahead. A
      // 10-second prize that arrives half a minute into the game moves the end from 60 to 70
      // seconds after clockStart, and the next prize is measured against 70.
      if (prize.arrival < end) end += prize.seconds * SECOND;
      // Prizes past the slack add nothing, and neither do those listed after the first late one.
      if (prize.arrival > end + TIME_UP_GRACE) break;
      score += prize.points;
      EXPECT_TRUE(child.heard(fmt::format("_{}{}", prize.size, child.app().vocab.animals.at(prize.word)->plural)));
    }
    EXPECT_NEAR(child.listenFor("times_up").value().time, end, 2 * Child::FRAME);
    // The two counts are added before the && applies, so either bonus sound will do, while the
    // last-seconds warning is required as well.
    EXPECT_TRUE(child.heard("10seconds_bonus") + child.heard("20seconds_bonus") && child.heard("last_seconds"));
    ASSERT_TRUE(child.listenFor("magic"));
    child.wait(200);
    EXPECT_TRUE(child.reads("1st") && child.reads(std::to_string(score))) << score;
    EXPECT_THAT(child.app().db.top("animals_twobytwo", 5, true),
                testing::ElementsAre(Hiscore{"aaa", static_cast<double>(score)}));
    EXPECT_TRUE(child.tiles().empty() && !child.sees("pause_button"));

    child.tap("panel/replay_button");
    child.waitForDeal();
    const auto next = child.play(child.look().at(0));
    child.waitTill(next.still);
    // Reading exactly this one forecast shows that the replay started again from zero.
    EXPECT_TRUE(child.reads(std::to_string(next.points())));
    // One complete game is enough. The failure below is reached only when all ten seeds were
    // skipped.
    return;
  }
  FAIL() << "no game had a chain, a multiplier and a bonus";
}

TEST(TwoByTwo, IsUprightAndPlayableOnEveryScreenAndInEveryLanguage) {
  const char* products[] = {"JF", "JS", "JC", "JG"};
  for (size_t i = 0; const DeviceInfo& device : screenShapes()) {
    // Each screen shape takes the next product, so the list of products must be at least as long
    // as the list of shapes.
    TilePlayer child({.device = device}, {.product = products[i++]});
    child.open();
    EXPECT_TRUE(child.engine().display.isPortrait());
    const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
    // Clipping changes a box that sticks out of the screen, so equality means that the whole tile
    // is visible.
    for (const VisibleObject& tile : child.tiles()) EXPECT_EQ(tile.box.clipped(screen), tile.box);

    int score = 0;
    for (int turn = 0; turn < 4; ++turn) {
      const auto swaps = child.look();
      const auto forecast = child.play(turn % 2 ? swaps.front() : swaps.back());
      child.waitTill(forecast.still);
      score += forecast.points();
    }
    EXPECT_TRUE(child.reads(std::to_string(score))) << device.screenWidth;
    child.pauseThen("menu");
    child.wait(200);
    EXPECT_EQ(child.scene(), LESSON_SCENE);
    EXPECT_FALSE(child.engine().display.isPortrait());
  }
}

TEST(TwoByTwo, ADragThatFallsShortOrIsInterruptedSwapsNothing) {
  TilePlayer child;
  child.open();
  const Swap swap = child.look().at(0);
  const Board before = child.board();
  const Vector from = child.centre(swap.from);
  const Vector to = child.centre(swap.to);
  const std::function<void()> endings[] = {
      [&] { child.up(1, to); },
      [&] { child.cancel(1); },
      [&] {
        // The drag is completed while the game is paused. The move and the lift over the target
        // must then not count as a swap, even after play resumes.
        child.back();
        child.move(1, to);
        child.up(1, to);
        child.wait(SECOND);
        child.tap("square/resume_button");
      },
  };
  for (const auto& end : endings) {
    // Between centres 100 pixels apart, the finger stops after 65. The tile has left its place by
    // then, hence the face "nothing", but no swap has been settled.
    child.dragTo(1, from, from + (to - from) * 0.65F);
    EXPECT_EQ(child.face(swap.from), "nothing");
    end();
    child.wait(SECOND);
    EXPECT_EQ(child.face(swap.from), before[swap.from] + "01");
  }
  EXPECT_EQ(child.heard("tile_slide_in1"), 0);
  // The same swap, played in full, does slide in, so the silence before it came from the endings
  // and not from an illegal move.
  child.play(swap);
  EXPECT_EQ(child.heard("tile_slide_in1"), 1);
}

TEST(TwoByTwo, ATileFollowsOneFingerAndOnlyTowardsAGroup) {
  TilePlayer child;
  child.open();
  child.engine().input.setMultitouch(true);
  const auto swaps = child.look();
  for (size_t from = 0; from < SIDE * SIDE; ++from) {
    for (size_t to = 0; to < SIDE * SIDE; ++to) {
      // What remains are neighbours whose swap would make no group. Each such tile must stay in
      // its place under the finger.
      if (!areNeighbours(from, to) || contains(swaps, Swap{from, to})) continue;
      child.dragTo(1, child.centre(from), child.centre(to), 2);
      EXPECT_THAT(child.face(from), testing::StartsWith(child.board()[from]));
      child.up(1, child.centre(to));
      child.wait(400);
    }
  }
  // Finger 2 keeps hold of one tile while a legal swap is played elsewhere, and that swap must be
  // ignored. The swaps found at the start still hold, since no drag so far has changed the board.
  child.down(2, child.centre(swaps.back().from));
  child.play(swaps.front());
  EXPECT_EQ(child.heard("tile_slide_in1"), 0);
}

TEST(TwoByTwo, APauseHoldsTheCascadeAndTheClockAndAReplayDropsThem) {
  TilePlayer child;
  child.open();
  const auto first = child.play(child.look().at(0));
  child.wait(900);
  child.tap("pause_button");
  child.wait(4000);
  EXPECT_TRUE(child.reads("0") && child.reads("58."));
  child.tap("square/resume_button");
  // The forecast knew nothing of the pause, so its time is put off by the 4000 ms spent paused.
  child.waitTill(first.still + 4000);
  EXPECT_TRUE(child.reads(std::to_string(first.points())));

  child.play(child.look().at(0));
  child.wait(900);
  child.pauseThen("replay");
  child.wait(2000);
  // The interrupted cascade had points on their way. A score of 0 after two seconds shows that
  // they went with the old game.
  EXPECT_TRUE(child.reads("Get Ready!") && child.reads("0") && child.reads("60.") && child.tiles().empty());
  child.waitForDeal();
  const auto fresh = child.play(child.look().at(0));
  child.waitTill(fresh.still);
  EXPECT_TRUE(child.reads(std::to_string(fresh.points())));
}

TEST(TwoByTwo, PointsStillFlyingWhenTheTimeIsUpAreLost) {
  TilePlayer child;
  child.open();
  // Less than a second is left when the swap begins, so its points are still under way at the end
  // and the saved score is 0.
  child.waitTill(child.clockStart + 59 * SECOND);
  child.play(child.look().at(0));
  ASSERT_TRUE(child.waitToSee("Time's Up!"));
  ASSERT_TRUE(child.listenFor("magic"));
  EXPECT_THAT(child.app().db.top("animals_twobytwo", 5, true), testing::ElementsAre(Hiscore{"aaa", 0}));
}

TEST(TwoByTwo, AStuckBoardSulksAndEndsFiveSecondsLater) {
  TilePlayer child;
  child.open();
  playUntilStuck(child);
  const Millis stuck = child.now();
  const std::string word = child.board()[0];
  for (int touch = 0; touch < 2; ++touch) {
    child.tap(child.centre(0));
    child.wait(900);
    EXPECT_EQ(child.face(0), word + "03");
  }
  // The sulking face "03" is still there 900 ms after the second touch and gone some 200 ms later.
  child.wait(200);
  EXPECT_EQ(child.face(0), word + "01");
  EXPECT_EQ(child.heard("immovable_tile"), 2);
  EXPECT_EQ(child.heard("m_n_a_" + word), 2);

  ASSERT_TRUE(child.waitToSee("No More Moves!"));
  // Counted from the moment the board came to rest, so the two touches must not put the end off.
  EXPECT_NEAR(child.now() - stuck, 5000, 150);
  EXPECT_TRUE(child.listenFor("magic"));
  EXPECT_EQ(child.heard("times_up"), 0);
}

TEST(TwoByTwo, AClockThatRunsOutOnAStuckBoardEndsTheGameOnce) {
  TilePlayer child;
  child.open();
  playUntilStuck(child);
  // Leaves about 200 ms of the five seconds, so the clock runs out just before the stuck board
  // would end the game by itself.
  child.wait(4800);
  addSeconds(child, -100'000);
  child.wait(SECOND);
  EXPECT_TRUE(child.reads("Time's Up!"));
  // Long enough for a second ending to show itself as a second row in the table.
  child.wait(10 * SECOND);
  EXPECT_EQ(child.app().db.top("animals_twobytwo", 5, true).size(), 1);
}

TEST(TwoByTwo, ABoardThatItDidNotDealStillClearsItsGroups) {
  Child child;
  child.openActivity("twobytwo");  // for its sheets
  Services& app = child.app();
  twobytwo::Model model;
  std::vector<std::string> words;
  for (const VocabEntry& animal : app.vocab.animals) words.push_back(animal.word);
  model.reset(4, 4, words);
  model.spawn(app.random);
  // Clears the pending action of each cell, once after the spawn and again after the swap, so that
  // the grid receives a model at rest.
  const auto settle = [&] {
    for (const twobytwo::Cell cell : model.cells()) model.clearAction(cell);
  };
  settle();
  const twobytwo::LegalMoves moves = model.getLegalMoves();
  // Takes the first cell that has at least one legal direction. The swap is then made in the model
  // alone, which leaves a finished group for the grid to find when it starts.
  const auto move = std::ranges::find_if(moves.directions, [](const auto& entry) { return !entry.second.empty(); });
  ASSERT_NE(move, moves.directions.end());
  model.swap(move->first, move->first.neighbour(move->second.front()));
  settle();

  const twobytwo::TwoByTwoParams params = animalParams(app);
  auto& clock = app.director.directorView().add<ClockComponent>(app);
  auto& grid = app.director.directorView().add<twobytwo::Grid>(app, params, clock);
  grid.reset(model);
  clock.start();
  grid.start();
  child.wait(5 * SECOND);
  EXPECT_EQ(child.scene(), "_animals.twobytwo.twobytwo_scene");  // and the child's end sees no error
}

TEST(TwoByTwo, EachLanguageNamesAGroupInItsOwnVoice) {
  using enum Language;
  const struct {
    Language language;
    int size;
    int earlierPairs;
    Gender gender;
    Tone tone;
  } cases[] = {
      {English, 1, 0, Gender::Male, Tone::Normal},    {English, 2, 2, Gender::Female, Tone::Normal},
      {English, 2, 3, Gender::Female, Tone::Excited}, {Spanish, 3, 0, Gender::Female, Tone::Excited},
      {French, 1, 0, Gender::Toggle, Tone::Normal},   {Chinese, 2, 0, Gender::Toggle, Tone::Normal},
      {German, 1, 0, Gender::Male, Tone::Normal},     {German, 2, 0, Gender::Toggle, Tone::Excited},
  };
  for (const auto& [language, size, earlierPairs, gender, tone] : cases) {
    twobytwo::ComboCounts counts;
    // Each earlier pair is counted as a group of 2. In English a pair is still named in a normal
    // tone after two of them and in an excited one after three.
    for (int pair = 0; pair < earlierPairs; ++pair) counts.add(2);
    const VoiceOptions voice = groupVoice(language, size, counts);
    EXPECT_EQ(std::pair(voice.gender.value(), voice.tone.value()), std::pair(gender, tone));
  }
}

}  // namespace
}  // namespace jolo::animals_twobytwo
