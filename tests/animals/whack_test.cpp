/*
 * Plays the whack game through Whacker, which listens for the animal that is asked for and touches
 * its heads after a set delay. playToTable repeats this through every turn until the score table,
 * and calls back with the animal's name each time, so each test decides there what to touch and
 * what to measure. Other tests lay out holes, score turns and build levels directly, without a
 * running game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <set>

#include "animals/puppet/animal_sprite.h"
#include "animals/whack/hole_layout.h"
#include "animals/whack/level_generator.h"
#include "animals/whack/scoring.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/meadow_look.h"
#include "support/whacker.h"

namespace jolo::whack {
namespace {

TEST(Whack, AChildPlaysAllFiveLevelsAndKeepsTheScore) {
  // Declared outside the inner block so that the folder outlives the first app and a second one
  // can open it.
  const TempDir documents;
  int expected = 0;
  {
    Whacker child(Platform{.documents = documents.path()});
    child.openActivity("whack");
    // Each head touched 550 ms after the prompt is reckoned at 600 points, so two heads add 1200.
    child.playToTable([&](const std::string& animal) { expected += 600 * child.touchAll(animal, 550); });
    EXPECT_EQ(child.heard("magic"), 1);
    EXPECT_TRUE(child.reads("1st") && child.reads(std::to_string(expected))) << expected;
    EXPECT_EQ(child.heard("whack_penalty") + child.heard("whack_miss"), 0);
    EXPECT_FALSE(child.sees("pause_button"));

    child.tap("panel/replay_button");
    ASSERT_TRUE(child.waitToSee("Level 1"));
    EXPECT_TRUE(child.reads("0"));
    child.pauseThen("menu");
    child.wait(200);
    EXPECT_EQ(child.scene(), LESSON_SCENE);
  }
  // The first app is gone by now, so the score can only come from what was stored in the folder.
  Child next(Platform{.documents = documents.path()});
  EXPECT_THAT(next.app().db.top("animals_whack", 5, true),
              testing::ElementsAre(Hiscore{"aaa", static_cast<double>(expected)}));
}

TEST(Whack, EveryAnimalCanBeTouchedOnEveryScreenAndInEveryLanguage) {
  const char* products[] = {"JF", "JS", "JC", "JG"};
  for (size_t i = 0; const DeviceInfo& device : screenShapes()) {
    // Products are dealt out one per screen shape, so there may be no more shapes than the four
    // products listed.
    Whacker child({.device = device}, {.product = products[i++]});
    child.openActivity("whack");
    child.playToTable([&](const std::string& animal) { child.touchAll(animal, 300); });
    // A turn with a named animal left untouched ends in the sound of a miss.
    EXPECT_EQ(child.heard("whack_miss") + child.heard("whack_penalty"), 0) << device.screenWidth;
  }
}

const PanelOptions TOP_LEFT{.pause_button_location = PanelOptions::Corner::TopLeft};
constexpr int LONGEST_SCORE = 6;  // digits, which a quick child can reach

// The share of the box that lies in `other`.
float shareUnder(const Rect& box, const Rect& other) {
  // Boxes that do not meet have a common width or height of zero or less, and count as 0 so that
  // two negative sides cannot multiply into a share. A 10 by 10 box with 5 by 4 in common gives 20
  // / 100 = 0.2.
  const Rect common = box.clipped(other);
  return common.width() <= 0 || common.height() <= 0 ? 0
                                                     : common.width() * common.height() / (box.width() * box.height());
}

// A tall animal in a corner of the back row keeps its size, as its neighbours do, and shows its face: its hole moves
// down or in from the edge on a shape where the HUD would cover its head, and the holes round it make room, so that
// every rim stays whole.
TEST(Whack, EveryAnimalShowsItsFaceAtItsSizeAndNoneUnderThePauseButtonOrTheScoreWithEveryRimWhole) {
  for (const DeviceInfo& device : everyScreenShape()) {
    const std::string where =
        device.model + " " + std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
    Whacker child({.device = device});
    child.openActivity("whack");
    // The score's area is taken at its longest, so a head must keep clear of it even where the
    // score of this game is short.
    const std::vector<Rect> hud{child.pixels(PanelComponent::pauseButtonAreaOf(child.app().system, TOP_LEFT)),
                                child.pixels(ScoreComponent::areaOf(child.app(), {}, LONGEST_SCORE))};
    float worst = 0;
    HeadWatch watch;
    RimWatch rims;
    child.playToTable([&](const std::string& animal) {
      // The rims are looked at as soon as the animal is asked for, the heads only after the wait,
      // when they have had time to come up.
      rims.look(child.objects());
      child.wait(500 + 300);
      watch.look(child);
      for (const VisibleObject& head : child.findAll("_head")) {
        // Keeps the largest overlap of any head with either corner, whether or not its animal was
        // asked for. A single head that is partly covered makes the final check for 0 fail.
        for (const Rect& corner : hud) worst = std::max(worst, shareUnder(head.box, corner));
      }
      for (const auto& head : child.findAll(animal + "_head")) child.touch(head);
    });
    EXPECT_EQ(worst, 0) << where;
    watch.expectFaces(where);
    rims.expectWhole(where);
  }
}

// A kind that always shows little of its head fails, though it never shows much more.
TEST(Whack, TheWatchOnTheFacesHasAFloorOfItsOwn) {
  HeadWatch watch;
  for (const char* kind : {"bear", "bird", "cat", "dog", "lion", "monkey", "mouse", "pig", "rabbit", "tiger"}) {
    // Only the lion falls below the others, with 0.3 against 0.8 at equal widths, so the failure
    // must name the lion.
    watch.shares[kind].add(kind == std::string_view("lion") ? 0.3F : 0.8F);
    watch.widths[kind].add(100);
  }
  EXPECT_NONFATAL_FAILURE(watch.expectFaces("a test"), "lion on a test");
}

// Where no place within a hole's reach shows every face, it takes the place within its reach that shows the most,
// whatever the holes behind it ask of it.
TEST(Whack, WithNoRoomForEveryFaceAHoleShowsTheMostItCanWithinItsReach) {
  Child child;
  child.openActivity("whack");
  Services& app = child.app();
  std::vector<PopupFigure> figures;
  // One figure for each animal in the vocabulary, since a hole has to suit whichever animal comes
  // up in it.
  for (const VocabEntry& animal : app.vocab.animals) figures.emplace_back(AnimalSprite(app, animal.word));
  const auto faces = [&](Vector hole, const Rect& sky) {
    return std::ranges::count_if(figures, [&](const auto& figure) { return figure.showsFace(hole, lipOf(hole), sky); });
  };
  // The sky is open only low down on the left: there, and nowhere else, some animals show their faces.
  const Layout& system = app.system;
  const Rect sky{0, system.height * 0.4F, system.width * 0.4F, system.height};
  bool someFaces = false;
  for (const std::vector<int>& layout : {std::vector{2, 2}, {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}}) {
    // Without figures there are no faces to make room for, which gives the holes' own places. The
    // moves are measured from these.
    const auto own = layHoles(system, layout, sky, {});
    const auto laid = layHoles(system, layout, sky, figures);
    for (size_t row = 0; row < own.size(); ++row) {
      for (size_t hole = 0; hole < own[row].size(); ++hole) {
        const Vector from = own[row][hole];
        const float inward = from.x < system.width / 2 ? 1 : -1;
        // Flips the sideways part for holes in the right half, so that inward is positive on both
        // sides: a hole there that goes from x 300 to 290 has moved 10 inward.
        const Vector move = (laid[row][hole] - from).scaledBy({inward, 1});
        EXPECT_TRUE(move.x >= 0 && move.x <= FARTHEST_IN && move.y >= 0 && move.y <= FARTHEST_DOWN)
            << move.x << ", " << move.y << " from " << from.x << ", " << from.y;
        long most = 0;
        // Tries the whole reach in steps of 2, down and inward, to find the largest number of
        // faces that can be shown from this hole. The layout has to match it.
        for (float down = 0; down <= FARTHEST_DOWN; down += 2) {
          for (float in = 0; in <= FARTHEST_IN; in += 2)
            most = std::max(most, faces(from + Vector(in * inward, down), sky));
        }
        EXPECT_EQ(faces(laid[row][hole], sky), most) << "at " << from.x << ", " << from.y;
        // Notes whether some hole could show a few faces but not all. Without such a hole the
        // comparison would never have met the case it is for.
        someFaces = someFaces || (most > 0 && most < std::ssize(figures));
      }
    }
  }
  EXPECT_TRUE(someFaces);
}

TEST(Whack, AWrongAnimalCostsOnceAndAMissedTurnCostsTime) {
  Whacker child;
  child.openActivity("whack");
  const std::string animal = child.listenForAnimal();
  const Millis start = child.now();
  child.wait(SECOND);
  auto others = child.findAll("_head");
  // Leaves only heads of animals that were not asked for.
  std::erase_if(others, [&](const auto& head) { return head.name.starts_with(animal); });
  child.touch(others.at(0));
  // The second touch on the same head must cost nothing, so the score stays at -100 with one
  // penalty sound.
  child.touch(others.at(0));
  child.wait(1300);
  EXPECT_TRUE(child.reads("-100"));
  EXPECT_EQ(child.heard("whack_penalty"), 1);

  child.listenForAnimal();
  EXPECT_EQ(child.heard("whack_miss"), 1);
  // The next prompt comes 3750 + 2500 = 6250 ms after the first when the turn is missed.
  EXPECT_NEAR(child.now() - start, 3750 + 2500, Child::FRAME + 1);
}

TEST(Whack, APauseCostsNoPointsAndHoldsThePromptUntilAReplayStopsIt) {
  Whacker child;
  child.openActivity("whack");
  const std::string animal = child.listenForAnimal();
  // The prompt is the latest event, so its channel tells later whether this very voice is playing.
  const int voice = child.events().back().channel;
  child.pauseThen("resume", 4000);
  EXPECT_TRUE(child.engine().audio.isPlaying(voice));
  child.wait(1050);
  const auto heads = child.findAll(animal + "_head");
  for (const auto& head : heads) child.touch(head);
  // The four seconds of the pause do not count as reaction time, so each head still brings the
  // full 600.
  EXPECT_TRUE(child.reads("+" + std::to_string(600 * heads.size())));

  child.listenForAnimal();
  const int next = child.events().back().channel;
  child.pauseThen("replay");
  // A paused channel would mean that the old prompt was only held and could go on in the new game.
  EXPECT_FALSE(child.engine().audio.isPaused(next) || child.sees("_head"));
  EXPECT_TRUE(child.reads("0"));
}

TEST(WhackRules, ScoresFastFaultlessTurnsDouble) {
  EXPECT_EQ(scoreTurn(500, 1, 0).points, 600);
  // One fault takes the doubling away, so the 600 of the line above becomes 300.
  EXPECT_EQ(scoreTurn(500, 1, 1).points, 300);
  EXPECT_EQ(scoreTurn(790, 1, 0).points, 280);
  // Two in place of one at the same 790 ms give four times the points, 1120 against 280.
  EXPECT_EQ(scoreTurn(790, 2, 0).points, 1120);
  EXPECT_EQ(scoreTurn(4000, 3, 0).points, 20);
}

TEST(WhackRules, DealsEqualGroupsIntoSeparateHolesAndNeverAsksTwiceRunning) {
  const Vocabulary vocab(Language::English);
  // Number of holes in each level. Levels are numbered from 1, hence the index less one, and hole
  // numbers run from 0 to one below the count.
  constexpr size_t HOLES[] = {4, 6, 7, 8, 9};
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    Random random(seed);
    // Kept across levels, so the first turn of a level may not repeat the last animal of the level
    // before. It starts as null, which no target equals.
    const VocabEntry* last = nullptr;
    for (const Level& level : buildLevels(random, vocab.animals)) {
      for (const Turn& turn : level.turns) {
        std::set<size_t> holes;
        std::map<const VocabEntry*, int> copies;
        for (const auto& [item, hole] : turn.holes) {
          // The insertion fails when a hole has already been dealt in this turn, which catches two
          // animals in one hole.
          ASSERT_TRUE(holes.insert(hole).second && hole < HOLES[level.index - 1]);
          ++copies[item];
        }
        ASSERT_TRUE(copies.size() >= 2 && copies.contains(turn.targetItem));
        // Each kind comes up as often as the target: with a count of 2 and three kinds, six holes
        // are filled.
        ASSERT_THAT(copies, testing::Each(testing::Pair(testing::_, turn.targetCount)));
        // The exchange stores this turn's target and returns the one before, so comparing and
        // remembering happen in one step.
        ASSERT_NE(std::exchange(last, turn.targetItem), turn.targetItem);
      }
    }
  }
}

}  // namespace
}  // namespace jolo::whack
