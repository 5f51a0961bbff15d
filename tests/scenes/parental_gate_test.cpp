/*
 * Checks the gate in front of the parents' page by swiping with given numbers of fingers,
 * distances and directions. Each attempt opens the gate, asks which way it names, and swipes
 * relative to that way, because the direction changes from one attempt to another. A pass leads to
 * the parents' page with one sound, while a refusal stays on the lesson screen with another. Those
 * sounds are counted over the player's whole life, so expected counts grow with the attempts.
 */
#include <gmock/gmock.h>

#include <set>

#include "services/flow/scene.h"
#include "support/grown_up.h"

namespace jolo {
namespace {

struct ParentalGate : testing::Test {
  ParentalGate() { player.start(); }

  // Gives the way to swipe.
  Vector openGate() {
    player.press("parents_button");
    return player.gateDirection();
  }

  // The number is the total of refusals so far, not those since the last call.
  void expectRefused(int times) {
    player.wait(SECOND);
    EXPECT_EQ(player.scene(), LESSON_SCENE);
    EXPECT_FALSE(player.seesGate());
    EXPECT_EQ(player.heard("bump"), times);
  }

  GrownUp player;
};

TEST_F(ParentalGate, OpensForTwoFingersInEachNamedDirection) {
  std::set<std::pair<float, float>> passed;
  // Runs until all four directions have come up; the limit of 40 keeps a direction that never
  // comes from looping forever.
  for (int attempt = 1; passed.size() < 4; ++attempt) {
    ASSERT_LT(attempt, 40) << "a direction is never asked for";
    const Vector way = openGate();
    // Swapping the coordinates turns an axis direction by a right angle: (1, 0) gives (0, 1), and
    // (0, -1) gives (-1, 0).
    const Vector across(way.y, way.x);
    // 101 is just enough, as the refused attempts below include a finger that went 100.
    player.swipe({way * 101, way * 200 + across * 150});  // the second goes askew, and may leave the screen
    ASSERT_EQ(player.scene(), PARENTS_SCENE);
    EXPECT_FALSE(player.seesGate());
    EXPECT_EQ(player.heard("hot5"), attempt);
    passed.emplace(way.x, way.y);
    player.press("arrow_button");
  }
}

TEST_F(ParentalGate, RefusesEveryOtherSwipe) {
  // For each finger: how far along the named way, and how far across it.
  const std::vector<Vector> ATTEMPTS[] = {
      {{0, 0}},
      {{120, 0}},
      {{120, 0}, {100, 0}},
      {{0, 0}, {120, 0}},
      {{-120, 0}, {-120, 0}},
      {{0, 120}, {0, 120}},
      {{120, 0}, {120, 0}, {120, 0}},
  };
  // Each row is copied, because its travels are rewritten below from along-and-across into screen
  // directions.
  for (int times = 0; std::vector<Vector> travels : ATTEMPTS) {
    SCOPED_TRACE(times);
    const Vector way = openGate();
    for (Vector& travel : travels) travel = way * travel.x + Vector(way.y, way.x) * travel.y;
    player.swipe(travels);
    expectRefused(++times);
  }
}

TEST_F(ParentalGate, FailsOnACancelledTouchAndClosesQuietlyOnTheBackKey) {
  const Vector middle = player.pixel({240, 160});
  const Vector end = middle + openGate() * 250;
  player.dragTo(1, middle, end);
  player.dragTo(2, middle, end);
  // Both fingers went far enough the right way and one lifted properly, so only the cancelled
  // touch can be the cause of the refusal.
  player.up(1, end);
  player.cancel(2);
  expectRefused(1);

  openGate();
  player.back();
  // Still one: closing with the back key adds no refusal sound.
  expectRefused(1);
}

TEST_F(ParentalGate, ShieldsTheScreenFromTheMomentItIsAskedFor) {
  player.tap("parents_button");
  // Comes straight after the first tap. It has to land on the gate as a failed attempt instead of
  // opening the settings.
  player.tap("settings_button");
  expectRefused(1);
}

TEST_F(ParentalGate, AFingerThatWasDownBeforeItNeitherCountsNorPressesWhatItHeld) {
  // Lets the gate be opened while finger 7 is still held down.
  player.app().input.setMultitouch(true);
  const Vector button = player.find("settings_button").value().box.centre();
  player.down(7, button);
  openGate();
  player.up(7, button);
  player.wait(SECOND);
  EXPECT_EQ(player.scene(), LESSON_SCENE);
  player.passGate();
  EXPECT_EQ(player.scene(), PARENTS_SCENE);
}

TEST(ParentalGateForDevelopers, TakesOneFingerInTheSimulatorAndNoneWhenSwitchedOff) {
  GrownUp simulator({.device = {.simulator = true}});
  simulator.start();
  simulator.press("parents_button");
  simulator.swipe({simulator.gateDirection() * 120});
  EXPECT_EQ(simulator.scene(), PARENTS_SCENE);

  GrownUp developer({}, {.switches = {.IGNORE_CHILD_LOCK = true}});
  developer.start();
  developer.press("parents_button");
  EXPECT_EQ(developer.scene(), PARENTS_SCENE);
}

}  // namespace
}  // namespace jolo
