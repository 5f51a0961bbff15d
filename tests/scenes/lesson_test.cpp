/*
 * Works the lesson screen by touch and reads the outcome from the scene, the sounds heard and the
 * position of the rows. LessonTest opens the screen with its list at rest, and the later tests
 * build a child of their own because they need another device, product or lesson.
 */
#include <gtest/gtest.h>

#include "services/flow/current_game.h"
#include "services/flow/scene.h"
#include "support/child.h"

namespace jolo {
namespace {

struct LessonTest : testing::Test {
  Child child;
  const Vector row = {700, 500};

  LessonTest() { child.goToLesson(); }
  float listY() { return child.find("animals_icon_spell")->box.top / 2; }
};

TEST_F(LessonTest, ATapLaunchesOneActivityAndADragNone) {
  // A move of 32 already counts as a drag and launches nothing. The 28 further down still counts
  // as a tap.
  child.drag(row, row - Vector(0, 32), 1);
  child.down(1, row);
  child.cancel(1);
  child.wait(2000);
  child.drag(row, row + Vector(0, 1000), 1);
  child.wait(2000);
  EXPECT_EQ(child.scene(), LESSON_SCENE);

  child.drag({700, 600}, {700, 572}, 1);
  // The short touch before has already started an activity, so this tap must neither replace it
  // nor click again.
  child.tap("animals_icon_silhouette");
  child.wait(200);
  EXPECT_EQ(child.scene(), "_animals.whack.whack_scene");
  EXPECT_EQ(child.app().game.gameID, "animals_whack");
  EXPECT_EQ(child.heard("clickord"), 1);
}

TEST_F(LessonTest, TheListStretchesPastItsStartAndGlidesBackAfterACancel) {
  const float rest = listY();
  child.dragTo(1, {700, 100}, {700, 280});
  // The finger moves 180, but past its start the list follows at half that, 90, which listY halves
  // again to 45.
  EXPECT_NEAR(listY() - rest, 45, 0.1);
  child.cancel(1);
  child.wait(2000);
  EXPECT_NEAR(listY(), rest, 0.1);
}

TEST_F(LessonTest, RowsIgnoreTheTapThatLedHere) {
  child.changeScene(LESSON_SCENE);
  // The screen has been up for less than half a second, and its rows do not react yet.
  child.wait(400);
  child.tap(row);
  EXPECT_EQ(child.heard("clickord"), 0);
}

TEST_F(LessonTest, TheMascotAnswersATouch) {
  child.tap("animals_body");
  child.wait(500);
  EXPECT_EQ(child.heard("menu/icon_animals"), 1);
  EXPECT_FALSE(child.sees("animals_dog_0001"));
}

TEST(Lesson, TheListKeepsUpWithTheFingerOnEveryShape) {
  for (const DeviceInfo& device : everyScreenShape()) {
    Child child({.device = device});
    child.goToLesson();
    const float rest = child.find("animals_icon_spell")->box.top;
    const Vector start = child.find("animals_icon_twobytwo")->box.centre();
    child.dragTo(1, start, start - Vector(0, 100));
    // Within its range the list moves as far as the finger, whatever the shape of the screen.
    EXPECT_NEAR(child.find("animals_icon_spell")->box.top, rest - 100, 0.5) << device.screenWidth;
    child.up(1, start - Vector(0, 100));
  }
}

TEST(Lesson, AnActivityThatIsNotPartOfTheAppIsComingSoon) {
  Child child("JE");
  child.wait(3000);
  child.changeScene(LESSON_SCENE, "colors");
  child.wait(1000);
  child.tap("colors_icon_memory");
  EXPECT_EQ(child.count(JournalEntry::Type::Alert, "Coming soon!"), 1);
  child.tap("OK");
  // Tapped again after the alert is closed, to show that the row still responds.
  child.tap("colors_icon_memory");
  EXPECT_EQ(child.count(JournalEntry::Type::Alert, "Coming soon!"), 2);
}

TEST(Lesson, AShortListRestsAtItsStart) {
  Child child({.device = {"iPhone"}}, {.product = "JEfood"});
  child.wait(5000);
  const auto rows = child.findAll("activity/button");
  ASSERT_EQ(rows.size(), 1U);
  child.drag(rows[0].box.centre(), rows[0].box.centre() - Vector(0, 100));
  child.wait(2000);
  // With a single row there is nothing to scroll to, so the list returns to where it was.
  EXPECT_NEAR(child.findAll("activity/button")[0].box.top, rows[0].box.top, 0.1);
}

}  // namespace
}  // namespace jolo
