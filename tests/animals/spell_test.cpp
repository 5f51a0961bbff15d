/*
 * Plays two games in which balls are carried into holes: Speller spells an animal's name letter by
 * letter, and Reader matches Chinese characters to their animals. Both offer the same moves, such
 * as down, carry, up, fill and dropAt, so the template helpers can put either board through the
 * same trials. Holes and texts run in parallel: the ball for holes[i] carries texts[i]. A board
 * must have appeared, through nextWord, playUntil or waitForBoard, before its holes and balls are
 * read, and most trials end by filling it to prove that it can still be finished.
 */
#include <gmock/gmock.h>

#include "animals/spell/levels.h"
#include "base/nearest.h"
#include "base/text.h"
#include "base/utf8.h"
#include "components/hud/clock_component.h"
#include "components/hud/panel_component.h"
#include "config/product.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/ball_player.h"

namespace jolo::spell {
namespace {

// One product, the index of its screen in screenShapes(), and a word to reach in it.
struct Edition {
  const char* product;
  size_t screen;
  const char* hardWord;  // long, accented, or with a letter twice
};

class Spelling : public testing::TestWithParam<Edition> {};

TEST_P(Spelling, AChildSpellsSixWordsAndIsTimedOnlyWhileItDoes) {
  Speller child(GetParam().product, {.device = screenShapes()[GetParam().screen]});
  std::vector<size_t> lengths;
  const Millis time = child.playGame([&] {
    const auto letters = child.hearWord();
    EXPECT_TRUE(child.sees(child.word + "_head"));
    lengths.push_back(letters.size());
    return letters;
  });
  child.expectOnlyTime("animals_spell", time);
  // Words may keep their length from one level to the next but not get shorter.
  EXPECT_TRUE(std::ranges::is_sorted(lengths));
  EXPECT_EQ(child.heard("vox_"), LEVEL_COUNT);
  EXPECT_FALSE(child.sees("pause_button"));

  child.wait(SECOND);
  child.tap("replay_button");
  EXPECT_TRUE(child.fill(child.nextWord()));
  EXPECT_TRUE(child.sees("pause_button"));
}

TEST_P(Spelling, AHardWordCanBeSpelled) {
  Speller child(GetParam().product, {.device = screenShapes()[GetParam().screen]});
  child.playUntil(GetParam().hardWord);
  EXPECT_TRUE(child.fill(child.letters));
}

// Each edition is paired with another of the four screen shapes, so four runs cover all the shapes
// without trying each product on each of them.
INSTANTIATE_TEST_SUITE_P(Editions, Spelling,
                         testing::Values(Edition{"JEanimals", 0, "rabbit"}, Edition{"JG", 1, "Schwein"},
                                         Edition{"JG", 2, "Löwe"}, Edition{"JS", 3, "pájaro"}));

TEST(SpellBoard, AGermanNounBeginsWithItsCapitalWhichIsNamedAsItsLetter) {
  Speller child("JG");
  const auto letters = child.nextWord();
  const std::string& capital = letters.front();
  EXPECT_EQ(capital, toUpper(capital)) << child.word;
  // A capital is a text of its own: in "Affe" the A has one ball, and only the two f share a text.
  EXPECT_EQ(child.ballsWith(capital).size(), std::ranges::count(letters, capital));
  child.down(1, child.highestBall(capital));
  const auto named = child.listenFor("alphabet/");
  ASSERT_TRUE(named);
  // The letter's sound is filed under its small form, so a held "S" must play a name that ends in
  // "_s.mp3".
  EXPECT_THAT(named->name, testing::EndsWith("_" + toLower(capital) + ".mp3"));
  child.up(1, child.highestBall(capital));
  EXPECT_TRUE(child.fill(letters));
}

TEST(SpellBoard, ARepeatedLetterFitsEitherHoleAndCreaksWithoutStutter) {
  // The two b of "rabbit" belong in holes 2 and 3, counted from 0. Either must take whichever b
  // ball is carried there.
  for (const size_t firstHole : {2U, 3U}) {
    Speller child;
    child.playUntil("rabbit");
    const auto holes = child.holes();
    // The words spelled on the way to "rabbit" have creaked too, so only the difference counts. A
    // ball that is carried and held near its hole must creak once, not once a frame.
    const int creaks = child.heard("stretch");
    child.carry(1, "b", holes[firstHole]);
    EXPECT_EQ(child.heard("stretch"), creaks + 1);
    child.up(1, holes[firstHole]);
    child.wait(SECOND);
    EXPECT_TRUE(child.isFilled(holes[firstHole], "b"));
  }
}

TEST(SpellBoard, TwoFingersHoldTwoBallsAndTheWordWaitsForBoth) {
  Speller child;
  const auto letters = child.nextWord();
  const auto holes = child.holes();
  ASSERT_EQ(holes.size(), 3U);
  for (const size_t i : {0U, 2U, 1U}) {
    child.carry(static_cast<int>(i), letters[i], holes[i]);
    EXPECT_EQ(child.heard("alphabet/" + letters[i]), 1);
  }
  // A ball under a finger already counts as filling its hole, but the word is not done until all
  // the balls are let go.
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(child.isFilled(holes[i], letters[i]));
  child.up(0, holes[0]);
  // A cancelled touch lets go of its ball just as a lifted finger does. The third finger still
  // holds one, so the word must not snap in yet.
  child.cancel(1);
  EXPECT_FALSE(child.listenFor("/snap_in", SECOND));
  child.up(2, holes[2]);
  EXPECT_TRUE(child.listenFor("/snap_in", 100));

  child.wait(2 * SECOND);
  // Heights grow downwards, so a smaller y is nearer the top.
  for (const Vector ball : child.balls()) EXPECT_LT(ball.y, child.pixel({0, 100}).y) << "the balls fly up";
}

TEST(SpellBoard, AWrongHoleLetsGoATapPushesAndAHoleSaysTheWord) {
  Speller child;
  const auto letters = child.nextWord();
  const auto holes = child.holes();
  child.wait(SECOND);
  for (int i = 0; i < 3; ++i) child.tap(holes[0]);
  // Three taps in quick succession do not each start the word afresh.
  EXPECT_EQ(child.heard("_n_" + child.word), 2);

  const Vector rest = child.highestBall(letters[0]);
  child.down(1, rest);
  // A cancelled touch is no tap: the ball keeps its place to within 4 pixels, while the real tap
  // below pushes it down by more than 40 units.
  child.cancel(1);
  child.wait(200);
  EXPECT_NEAR(child.highestBall(letters[0]).y, rest.y, 4);
  child.tap(rest);
  child.wait(200);
  EXPECT_GT(child.highestBall(letters[0]).y, rest.y + child.units(40));

  // The first letter is let go in the third hole, which does not keep it: four seconds later the
  // ball is back near the top.
  child.carry(1, letters[0], holes[2]);
  child.up(1, holes[2]);
  child.wait(4 * SECOND);
  EXPECT_LT(child.highestBall(letters[0]).y, child.pixel({0, 120}).y);
}

TEST(SpellBoard, ALetterInItsHoleStaysWhileAnotherIsCarriedAlongTheRow) {
  Speller child;
  const auto letters = child.nextWord();
  const auto holes = child.holes();
  child.carry(1, letters[0], holes[0]);
  child.up(1, holes[0]);
  child.wait(SECOND);
  ASSERT_TRUE(child.isFilled(holes[0], letters[0]));

  // Starting to the left of the first hole makes the carried ball pass right over the letter that
  // already lies there.
  const Vector before = holes[0] - Vector(child.units(70), 0);
  child.dragTo(1, child.highestBall(letters[2]), before);
  child.wait(200);
  constexpr int MOVES = 20;
  for (int move = 1; move <= MOVES; ++move) {
    child.wait(Child::FRAME);
    // The cast keeps the division from giving 0. Step 10 of 20 is halfway, and step 20 lands on
    // the hole itself. One step a frame makes it a steady drag, not a jump.
    child.move(1, before + (holes[2] - before) * (static_cast<float>(move) / MOVES));
  }
  child.wait(400);
  child.up(1, holes[2]);
  child.wait(SECOND);
  EXPECT_TRUE(child.isFilled(holes[0], letters[0]));
  EXPECT_TRUE(child.isFilled(holes[2], letters[2]));
}

// Let go on top of a ball that lies in its hole, or just beside it, a ball
// comes to rest where a finger can reach it.
template <typename Player>
void dropOnFilledHoles(Player& child, const std::vector<std::string>& texts, const std::string& where) {
  const auto holes = child.holes();
  ASSERT_TRUE(child.fillHole(texts, 0)) << where;
  const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
  // Taken after the first hole is filled, and includes each ball the board then shows; none may
  // leave the screen in the drops that follow.
  const size_t count = child.balls().size();
  std::vector<Vector> offsets{{0, 0}};
  for (const float reach : {child.units(15), child.units(30)}) {
    // Eight directions 45 degrees apart at 15 and at 30 units, with the hole's own centre, make 17
    // drops. All are made with texts[1], so the board needs two texts or more.
    for (int step = 0; step < 8; ++step) offsets.push_back(cartesian(reach, static_cast<float>(step) * 45));
  }
  for (const Vector offset : offsets) {
    child.dropAt(texts[1], texts, holes[0] + offset);
    const auto inReach = std::ranges::count_if(child.balls(), [&](Vector ball) { return screen.contains(ball); });
    ASSERT_EQ(static_cast<size_t>(inReach), count) << where << ", dropped at " << offset.x << "," << offset.y;
  }
  EXPECT_TRUE(child.fill(texts)) << where;
}

TEST(SpellBoard, ABallDroppedOnAFilledHoleStaysInReach) {
  for (const DeviceInfo& device : everyScreenShape()) {
    Speller child("JEanimals", {.device = device});
    const std::string where =
        device.model + " " + std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
    dropOnFilledHoles(child, child.nextWord(), where);
  }
}

// A twin dropped on the hole that its ball fills, or let drift into it from below, does not sink into it: it
// goes to the other hole of its text, or floats free where a finger can take it.
enum class Twin { Dropped, Drifted };

// Fills one hole, then brings the other ball of the same text to it and checks that no hole holds
// two balls. The text must occur at least twice in texts.
template <typename Player>
void bringTwinToFilledHole(Player& child, const std::vector<std::string>& texts, size_t filled, Twin twin,
                           const std::string& where) {
  const auto holes = child.holes();
  const std::string& text = texts[filled];
  ASSERT_TRUE(child.fillHole(texts, filled)) << where;

  // Free balls rise, so one let go 45 units below the hole drifts up into it by itself.
  child.dropAt(text, texts, twin == Twin::Dropped ? holes[filled] : holes[filled] + Vector(0, child.units(45)));
  const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
  for (size_t hole = 0; hole < holes.size(); ++hole) {
    // No ball at all is allowed too, since the other holes may still be empty.
    EXPECT_LE(child.ballsIn(holes[hole], texts[hole]), 1) << where << ", hole " << hole;
  }
  for (const Vector ball : child.ballsWith(text)) EXPECT_TRUE(screen.contains(ball)) << where;
  EXPECT_TRUE(child.fill(texts)) << where;
}

TEST(SpellBoard, ATwinNeverSharesAHoleInAnyTaughtLanguage) {
  int cases = 0;
  for (const std::string product : {"JEanimals", "JS", "JF", "JG"}) {
    Speller reader(product);
    for (const VocabEntry& animal : reader.app().vocab.animals) {
      // The letters are strings, not chars, because an accented letter takes more than one byte in
      // UTF-8. Joined again they give the spelling that playUntil waits for.
      const auto letters = spelledLetters(animal, reader.app().product.language);
      std::string spelled;
      for (const std::string& letter : letters) spelled += letter;
      for (size_t first = 0; first < letters.size(); ++first) {
        // Looks for the next equal letter after this one. In "rabbit" the b at 2 finds the b at 3,
        // while the b at 3 finds none, so the pair is taken once.
        const auto twin = std::find(letters.begin() + static_cast<long>(first) + 1, letters.end(), letters[first]);
        if (twin == letters.end()) continue;
        // Each pair makes four cases: either hole filled first, and the twin dropped or drifting.
        // Every case has a new child, because the trial uses up the word.
        for (const size_t filled : {first, static_cast<size_t>(twin - letters.begin())}) {
          for (const Twin how : {Twin::Dropped, Twin::Drifted}) {
            Speller child(product);
            child.playUntil(spelled);
            const std::string where = product + " " + spelled + " hole " + std::to_string(filled) +
                                      (how == Twin::Dropped ? " dropped" : " drifted");
            bringTwinToFilledHole(child, child.letters, filled, how, where);
            ++cases;
          }
        }
      }
    }
  }
  // Four pairs with four cases each. Without this the test would pass even if no word had a
  // repeated letter.
  EXPECT_GE(cases, 4 * 4) << "rabbit, oso, perro, conejo, cochon twice, Affe";
}

// The pause button and the clock, past 100 seconds.
std::vector<Rect> hudOf(Child& child) {
  const PanelOptions corner{.pause_button_location = PanelOptions::Corner::TopLeft};
  return {child.pixels(PanelComponent::pauseButtonAreaOf(child.app().system, corner)),
          child.pixels(ClockComponent::areaOf(child.app(), {}, 3))};
}

// Left to float up, and let go on the pause button and on the clock.
template <typename Player>
void floatBallsUp(Player& child, const std::string& where) {
  child.wait(3 * SECOND);
  const std::vector<Rect> hud = hudOf(child);
  for (const Rect& corner : hud) {
    // The same ball need not be meant each time: whichever comes first in the list is dragged to
    // the middle of the button or the clock.
    child.dragTo(1, child.balls().front(), corner.centre());
    child.up(1, corner.centre());
    child.wait(3 * SECOND);
    for (const VisibleObject& ball : child.findAll("images/ball.png")) {
      const float radius = ball.box.width() * BALL_IN_PICTURE;
      for (const Rect& other : hud) {
        // Measures from the ball's centre to the nearest point of the area. With a radius of 30, a
        // centre 40 away is clear and one 25 away overlaps; a centre inside the area is at
        // distance 0 and fails.
        EXPECT_GT(nearestWithin(other, ball.box.centre()).getDistanceTo(ball.box.centre()), radius) << where;
      }
    }
  }
}

TEST(SpellBoard, NoBallRestsOnTheClockOrThePauseButton) {
  for (const auto& [product, device] : {std::pair{"JS", DeviceInfo{"iPad", 1024, 768}},
                                        {"JEanimals", DeviceInfo{"Linux", 1024, 768}},
                                        {"JG", DeviceInfo{"Linux", 1280, 720}}}) {
    Speller child(product, {.device = device});
    // The product is a plain char pointer here, and comparing it with a std::string compares the
    // text and not the address. The chosen words have six or seven letters and so fill the board
    // with balls.
    child.playUntil(product == std::string("JS") ? "pájaro" : product == std::string("JG") ? "Schwein" : "monkey");
    floatBallsUp(child, device.model + " " + std::to_string(device.screenWidth));
  }
}

TEST(SpellBoard, APauseFreezesTheBallsAndCostsNoTime) {
  Speller child;
  const auto letters = child.nextWord();
  // The push sets a ball moving, so that the comparisons before and after the resume have
  // something to show.
  child.tap(child.highestBall(letters[0]));
  child.wait(100);
  child.back();
  const auto frozen = child.balls();
  child.wait(4 * SECOND);
  EXPECT_EQ(child.balls(), frozen);
  child.tap("square/resume_button");
  child.wait(100);
  EXPECT_NE(child.balls(), frozen);
  EXPECT_TRUE(child.clockReads(0));
  EXPECT_TRUE(child.fill(letters));
}

TEST(SpellBoard, AReplayInTheMiddleOfAWordStartsFromNothing) {
  Speller child;
  const auto letters = child.nextWord();
  child.carry(2, letters[0], child.holes()[0]);
  child.pauseThen("replay");
  child.wait(500);
  // The finger was still holding a ball when the game was replayed. Its late move and release must
  // not touch the new game.
  child.move(2, {300, 300});
  child.up(2, {300, 300});
  EXPECT_TRUE(child.balls().empty());
  EXPECT_TRUE(child.holes().empty());
  EXPECT_TRUE(child.clockReads(0));
  // The abandoned game must leave no time behind, so the one played here is the only one stored.
  child.expectOnlyTime("animals_spell", child.playGame([&] { return child.hearWord(); }));
}

TEST(SpellBoard, NoFlingTakesABallOffTheScreen) {
  Speller child("JEanimals", {.device = screenShapes()[1]});
  child.playUntil("monkey");
  const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
  // A fixed seed makes the same flings on every run, so a failure can be repeated.
  Random random(7);
  for (int fling = 0; fling < 60; ++fling) {
    for (const int finger : {1, 2, 3}) child.down(finger, child.balls()[static_cast<size_t>(random(0, 5))]);
    for (int jerk = random(6); jerk > 0; --jerk) {
      // Far outside the screen on all sides. The fingers are free to go there, but the balls they
      // hold must stay within it, and that is checked after every frame, not just at the end.
      for (const int finger : {1, 2, 3}) child.move(finger, {random(-3000, 4000), random(-3000, 4000)});
      for (int frame = random(6); frame > 0; --frame) {
        child.wait(Child::FRAME);
        ASSERT_EQ(std::ranges::count_if(child.balls(), [&](Vector ball) { return screen.contains(ball); }), 6);
      }
    }
    for (const int finger : {1, 2, 3}) child.up(finger, {});
  }
  child.wait(5 * SECOND);
  EXPECT_TRUE(child.fill(child.letters));
}

TEST(Characters, AChildMatchesThemInEitherSetAndEveryAnimalCheersOnceALevel) {
  for (const bool traditional : {false, true}) {
    DeviceInfo device = screenShapes()[traditional ? 1 : 2];
    device.setLocale(traditional ? "zh_TW" : "zh_CN");
    Reader child({.device = device});
    size_t level = 0;
    const Millis time = child.playGame([&] {
      EXPECT_EQ(child.animals().size(), ++level);
      // The pointer to member picks the character set that fits the locale: traditional for zh_TW,
      // simplified for zh_CN.
      return child.characters(traditional ? &ChineseSyllable::tCharacter : &ChineseSyllable::sCharacter);
    });
    child.expectOnlyTime("animals_char", time);
    // Level n shows n animals and each cheers once, 21 cheers in all.
    EXPECT_EQ(child.heard("vox_"), 1 + 2 + 3 + 4 + 5 + 6);
  }
}

TEST(Characters, AHeldBallSaysItsSyllableAndShowsItsPinyinForAWhile) {
  Reader child;
  child.waitForBoard();
  const ChineseSyllable& syllable = child.animals().at(0)->chinese.at(0);
  child.down(1, child.balls().at(0));
  child.wait(500);
  EXPECT_EQ(child.heard(syllable.audio), 1);
  EXPECT_TRUE(Rect::at({}, {960, 640}).contains(child.find(syllable.pinyin).value().box.centre()));

  child.move(1, {200, 300});
  child.wait(500);
  const Rect label = child.find(syllable.pinyin).value().box;
  EXPECT_NEAR(label.centre().x, 200, 4);
  // The label follows the finger and sits more than 40 units above it, where the finger does not
  // cover it.
  EXPECT_LT(label.centre().y, 300 - child.units(40));
  child.wait(2 * SECOND);
  // The finger is still down: the label goes away by its own time and not because the ball was
  // released.
  EXPECT_FALSE(child.sees(syllable.pinyin));
}

TEST(Characters, AnAnimalSaysItsNameAndAReplayFadesTheBoard) {
  Reader child;
  child.waitForBoard();
  const std::string word = child.animals().at(0)->word;
  child.tap(word + "_head");
  EXPECT_EQ(child.heard("_n_" + word), 1);

  child.pauseThen("replay");
  child.wait(2 * Child::FRAME);
  // Two frames after the replay the balls must be partly transparent, neither untouched nor
  // already gone.
  EXPECT_THAT(child.find("images/ball.png").value().alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  child.wait(200);
  EXPECT_TRUE(child.balls().empty());
  child.waitForBoard();
  EXPECT_TRUE(child.fill(child.characters()));
}

TEST(Characters, ACharacterInItsHoleStaysWhileTheOneBelowIsCarriedIn) {
  Reader child;
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    child.waitForBoard();
    const auto texts = child.characters();
    const auto holes = child.holes();
    for (size_t top = 0; top + 1 < holes.size(); ++top) {
      // Equal x within a pixel means that one hole stands above the other. Levels without such a
      // pair are filled to reach the next one, and the test ends at the first pair it finds.
      if (std::abs(holes[top].x - holes[top + 1].x) > 1) continue;  // not a column of two
      for (const size_t hole : {top, top + 1}) {
        child.fillHole(texts, hole);  // from above, past the upper hole
        EXPECT_TRUE(child.isFilled(holes[top], texts[top])) << "level " << level;
      }
      EXPECT_TRUE(child.isFilled(holes[top + 1], texts[top + 1]));
      return;
    }
    ASSERT_TRUE(child.fill(texts)) << "level " << level;
  }
  FAIL() << "no animal of two characters";
}

TEST(Characters, ABallDroppedOnAFilledHoleStaysInReach) {
  for (const DeviceInfo& device : {DeviceInfo{"iPad", 1024, 768}, DeviceInfo{"Linux", 1024, 768}}) {
    Reader child({.device = device});
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
      child.waitForBoard();
      const auto texts = child.characters();
      // The first levels may have a single character, and the drops need a second ball. Either
      // branch fills the board, which is what brings on the next level.
      if (texts.size() < 2) {
        ASSERT_TRUE(child.fill(texts));
      } else {
        dropOnFilledHoles(child, texts, device.model + " level " + std::to_string(level));
      }
    }
  }
}

// The tiger and the mouse share 老; the lion, the monkey and the rabbit share 子.
TEST(Characters, ASharedCharacterNeverSharesAHole) {
  for (const std::string character : {"老", "子"}) {
    for (const size_t which : {0U, 1U}) {
      for (const Twin how : {Twin::Dropped, Twin::Drifted}) {
        Reader child({.device = {"Linux", 1200, 800}});
        const auto texts = child.playUntilShared(character);
        ASSERT_FALSE(texts.empty());
        // The holes whose text is the shared character, in board order. The trial fills the one
        // chosen by which and brings a twin from another.
        std::vector<size_t> shared;
        for (size_t hole = 0; hole < texts.size(); ++hole) {
          if (texts[hole] == character) shared.push_back(hole);
        }
        const std::string where =
            character + " of animal " + std::to_string(which) + (how == Twin::Dropped ? " dropped" : " drifted");
        bringTwinToFilledHole(child, texts, shared[which], how, where);
      }
    }
  }
}

TEST(Characters, NoBallRestsOnTheClockOrThePauseButton) {
  for (const DeviceInfo& device : {DeviceInfo{"Linux", 1280, 800}, DeviceInfo{"Linux", 1280, 720}}) {
    Reader child({.device = device});
    // Fills boards until one has two holes or more. The wait stands in both places because each
    // filled board is followed by a new one.
    for (child.waitForBoard(); child.holes().size() < 2; child.waitForBoard())
      ASSERT_TRUE(child.fill(child.characters()));
    floatBallsUp(child, std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight));
  }
}

TEST(SpellLevels, LongWordsShrink) {
  EXPECT_FLOAT_EQ(wordSize(6).spacing, 72);
  // A seventh letter narrows the spacing from 72 to 65.5, yet the word still grows, from 6 x 72 =
  // 432 to 7 x 65.5 = 458.5.
  EXPECT_FLOAT_EQ(wordSize(7).spacing, 65.5F);
  EXPECT_FLOAT_EQ(wordSize(15).scale, 0.45F);
}

}  // namespace
}  // namespace jolo::spell
