/*
 * Plays the silhouette game through Seeker, a scripted child that hears a prompt, taps an animal
 * and lets time pass by waiting, then checks what is seen, heard and on the clock. The first tests
 * drive whole turns of the game. Gallery clears the game away and puts chosen silhouettes on the
 * stage so that single points can be probed: show lays them out, finds sends one touch and tells
 * whether it means a given animal, and shareFinding repeats that over many points. The shape tests
 * use Gallery on four screens.
 */
#include <gmock/gmock.h>

#include "animals/silhouette/targets.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/store/database.h"
#include "support/seeker.h"

namespace jolo::silhouette {
namespace {

TEST(Silhouettes, AChildFindsEveryAnimalAndIsTimedOnlyWhileItLooks) {
  Seeker child;
  std::vector<std::string> earlier;
  for (const size_t count : {2U, 3U, 4U, 6U, 8U, 10U}) {
    std::vector<std::string> asked;
    while (asked.size() < count) {
      const std::string word = child.hearPrompt();
      // The kind of prompt depends on its place in the level. With three animals the first is
      // asked with m_x_, the second with m_q_ and the last with m_n_; a level of two has no m_q_.
      const char* tone = asked.empty() ? "m_x_" : asked.size() + 1 == count ? "m_n_" : "m_q_";
      EXPECT_THAT(child.prompt, testing::HasSubstr(tone));
      ASSERT_EQ(child.findAll("_head0").size(), count);
      ASSERT_TRUE(child.isBlack(word));
      child.tapAnimal(word);
      ASSERT_TRUE(child.listenFor("f_x_a_" + word, SECOND)) << word;
      ASSERT_TRUE(child.listenFor("vox_" + word, SECOND));
      EXPECT_EQ(child.find(word + "_head")->tint, Color());
      asked.push_back(word);
    }
    // Compared from the back: after {a, b} a level of three must ask {new, a, b}. The counts grow,
    // so asked is long enough for the comparison, and the first level passes with nothing earlier.
    EXPECT_TRUE(std::equal(earlier.rbegin(), earlier.rend(), asked.rbegin())) << "new animals come first";
    earlier = asked;
  }
  ASSERT_TRUE(child.waitToSee("replay_button"));

  const auto times = child.app().db.top("animals_silhouette", 5, false);
  ASSERT_EQ(times.size(), 1U);
  // 2 + 3 + 4 + 6 + 8 + 10 = 33 animals, at one PROBE_TIME each. Prompts, praise and changes of
  // level must add nothing, within 1 ms an animal.
  EXPECT_NEAR(times[0].score, 33 * PROBE_TIME, 33);
  EXPECT_EQ(child.heard("wrong_ball"), 0);
}

TEST(Silhouettes, EveryAnimalStandsWholeOnEveryShape) {
  for (const DeviceInfo& device : everyScreenShape()) {
    Seeker child({.device = device});
    const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
    auto& targets = child.app().director.directorView().add<Targets>(child.app());
    for (const Level& level : {Level{"lion", "mouse"}, Level{"lion", "bear", "tiger", "dog"}}) {
      targets.show(level);
      child.wait(1500);
      // A tail's frame is wider than the tail, for its swing: only its top must be in view.
      for (const char* part : {"_head", "_body", "_tail"}) {
        for (const VisibleObject& seen : child.findAll(part)) {
          const Rect box = seen.box;
          const bool whole = screen.contains({box.left, box.top}) && screen.contains({box.right, box.bottom});
          EXPECT_TRUE(part == std::string("_tail") ? box.top >= 0 : whole)
              << seen.name << " on " << device.screenWidth << "x" << device.screenHeight;
        }
      }
      targets.hide();
      child.wait(1500);
    }
  }
}

TEST(Silhouettes, AWrongAnimalCostsThreeSecondsOnceInTwo) {
  Seeker child;
  const std::string wrong = child.anotherThan(child.hearPrompt());
  child.tapAnimal(wrong);
  EXPECT_TRUE(child.reads("+3.00"));
  child.wait(700);
  child.tapAnimal(wrong);
  EXPECT_TRUE(child.clockReads(0));
  child.wait(400);
  // About 1.1 s have passed and one penalty of 3 s has arrived, which makes 4. The second tap came
  // 0.7 s after the first and cost nothing.
  EXPECT_TRUE(child.clockReads(4));
  EXPECT_EQ(child.heard("wrong_ball"), 1);

  child.wait(SECOND);
  child.tapAnimal(wrong);
  child.wait(SECOND);
  // This tap came about 2.1 s after the first, so it counts: 3.1 s of looking and two penalties
  // make 9.
  EXPECT_TRUE(child.clockReads(9));
  EXPECT_TRUE(child.isBlack(wrong));
}

TEST(Silhouettes, AFoundAnimalSpeaksAndLaughsByTurnsAndThePromptRepeatsOnlyWhileItIsOpen) {
  Seeker child;
  const std::string first = child.hearPrompt();
  child.tapAnimal(first);
  child.wait(SECOND);
  child.tap("listenagain");
  EXPECT_EQ(child.heard("animals/m_"), 1);

  child.hearPrompt();
  child.tap("listenagain");
  EXPECT_EQ(child.heard(child.prompt), 2);
  // The tap that follows another by 100 ms adds no sound. The other two bring the name once and
  // the voice once, and the voice was already heard when the animal was found.
  for (const Millis gap : {600, 100, 600}) {
    child.wait(gap);
    child.tapAnimal(first);
  }
  EXPECT_EQ(child.heard("f_n_a_" + first), 1);
  EXPECT_EQ(child.heard("vox_" + first), 2);
  EXPECT_EQ(child.heard("wrong_ball"), 0);
}

TEST(Silhouettes, APauseCostsNoTimeAndAReplayForgetsTheTurn) {
  Seeker child;
  const std::string word = child.hearPrompt();
  child.pauseThen("resume", 4 * SECOND);
  child.wait(400);
  EXPECT_TRUE(child.clockReads(0));

  child.tapAnimal(child.anotherThan(word));
  child.pauseThen("replay");
  ASSERT_TRUE(child.waitUntil([&] { return !child.sees("_head0"); }, SECOND));
  // The wrong tap before the replay has sounded wrong_ball, which would spoil the count below.
  child.forgetSounds();
  ASSERT_TRUE(child.waitToSee("_head0"));
  child.wait(SECOND);
  child.tapAnimal(child.anotherThan("nobody"));
  EXPECT_EQ(child.heard("wrong_ball") + child.heard("great"), 1) << "nothing has been asked yet";
  EXPECT_TRUE(child.clockReads(0));
  EXPECT_FALSE(child.reads("+3.00"));

  child.tapAnimal(child.hearPrompt());
  EXPECT_EQ(child.heard("great"), 1);
  child.pauseThen("menu");
  EXPECT_TRUE(child.waitUntil([&] { return child.scene() == LESSON_SCENE; }));
}

// Silhouettes of the test's choice on the meadow, with no game running.
class Gallery : public Seeker {
 public:
  explicit Gallery(Platform platform) : Seeker(std::move(platform)) {
    // The targets_ member is initialized before this body runs, so the silhouettes' view already
    // exists when the controller is cleaned up.
    app().controller.cleanUp();
    app().controller.addEventListener<CursorCollision>(*this, [this](const CursorCollision& tap) { tap_ = tap; });
  }

  void show(const Level& words) {
    targets_.clear();
    targets_.show(words);
    wait(1100);
  }

  // Of those points, the share at which a tap means that animal.
  float shareFinding(const std::string& word, const std::vector<Vector>& points) {
    const auto found = std::ranges::count_if(points, [&](Vector point) { return finds(word, point); });
    // The points may not be empty, since zero over zero is not a number; the caller asserts that
    // there are more than 80.
    return static_cast<float>(found) / static_cast<float>(points.size());
  }

  bool finds(const std::string& word, Vector point) {
    // Forget the last collision, or a touch that hits nothing would be judged by the one before
    // it.
    tap_ = {};
    // Straight to the stage, for points under a button.
    const Vector position = engine().screen.toContent(point);
    engine().runEvent([&] { engine().display.stage().touch.emit({.position = position}); });
    wait(PROBE_TIME);
    const Silhouette* picked = pickSilhouette(tap_, word);
    return picked && picked->word() == word;
  }

 private:
  Targets& targets_ = app().director.directorView().add<Targets>(app());
  CursorCollision tap_;
};

class SilhouetteShapes : public testing::TestWithParam<size_t> {};

TEST_P(SilhouetteShapes, CoverTheArtAndLittleElse) {
  Gallery gallery({.device = screenShapes()[GetParam()]});
  for (const VocabEntry& animal : gallery.app().vocab.animals) {
    gallery.show({animal.word});
    const Figure figure = figureOf(gallery, animal.word);
    ASSERT_GT(figure.shown.size(), 80U);
    EXPECT_GE(gallery.shareFinding(animal.word, figure.shown), 0.95F) << animal.word;
    const Rect beyond = gallery.find("rim_" + animal.word)->box;
    EXPECT_FALSE(gallery.finds(animal.word, beyond.topLeft())) << animal.word;
  }
}

TEST_P(SilhouetteShapes, AllTenCanBeSeenAndTapped) {
  Gallery gallery({.device = screenShapes()[GetParam()]});
  const Level all = buildLevels(gallery.app().random, gallery.app().vocab.animals).back();
  for (int arrangement = 0; arrangement < 6; ++arrangement) {
    gallery.show(all);
    for (const std::string& word : all) {
      const Figure figure = figureOf(gallery, word);
      // With 200 points shown, 99 covered pass and 100 fail.
      EXPECT_GT(figure.shown.size(), 2 * figure.covered.size()) << "a third is hidden of the " << word;
      EXPECT_TRUE(gallery.finds(word, figure.middle())) << word;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SilhouetteShapes, testing::Range<size_t>(0, 4));

}  // namespace
}  // namespace jolo::silhouette
