/*
 * Drives the lesson menu through a simulated player: touches go in as screen pixels, and the
 * checks read back card boxes, clips heard and the current scene. Positions are written in design
 * units, and player.pixel turns them into pixels for the device at hand. The fixture starts the
 * app and waits until the carousel rests, because a box read during a glide would give a passing
 * position. Clip counts run on through a whole test, so each expected number includes what was
 * heard before.
 */
#include <gmock/gmock.h>

#include "config/product.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/grown_up.h"

namespace jolo {
namespace {

constexpr Millis GLIDE = 3 * SECOND;
constexpr Vector MIDDLE{243, 166};

struct LessonMenu : testing::Test {
  explicit LessonMenu(const Switches& switches = {})
      : player({}, {.product = std::string(JOLO_ENGLISH), .switches = switches}) {
    player.start();
    player.wait(GLIDE);
  }

  // Compares centres in pixels and allows less than 6 of difference. A title that isn't found
  // counts as not in focus.
  bool inFocus(std::string_view title) {
    const auto text = player.find(title);
    return text && std::abs(text->box.centre().x - player.pixel(MIDDLE).x) < 6;
  }

  // The finger rests before it lifts, so nothing is flung.
  void pull(float units) {
    // Positive units pull right, towards the first card. The end may lie far off the screen:
    // pull(-5000) ends at x = -4757.
    const Vector end = player.pixel(MIDDLE + Vector(units, 0));
    player.dragTo(1, player.pixel(MIDDLE), end);
    player.wait(GLIDE);
    player.up(1, end);
    player.wait(GLIDE);
  }

  int greetings() const { return player.heard("menu/icon_"); }

  // Stores one visit fewer because entering the menu counts one more: visit(10) stores 9.
  void visit(int number) {
    player.app().db.setOption(option::MENU_VISITS, number - 1);
    player.goTo(MENU_SCENE);
  }

  GrownUp player;
};

TEST(LessonCarousel, KeepsUpWithTheFingerOnEveryShape) {
  for (const DeviceInfo& device : everyScreenShape()) {
    GrownUp player({.device = device}, {.product = std::string(JOLO_ENGLISH)});
    player.start();
    player.wait(GLIDE);
    const float rest = player.find("Colors")->box.left;
    const Vector start = player.pixel(MIDDLE);
    // This vector is in pixels, not design units, so the card has to move by the same 100 on every
    // device.
    player.dragTo(1, start, start - Vector(100, 0));
    EXPECT_NEAR(player.find("Colors")->box.left, rest - 100, 0.5) << device.screenWidth;
    player.up(1, start - Vector(100, 0));
  }
}

TEST_F(LessonMenu, SnapsToTheNearestCardWhichGreets) {
  EXPECT_TRUE(inFocus("Colors"));
  pull(200);
  EXPECT_TRUE(inFocus("Colors"));
  EXPECT_EQ(greetings(), 0) << "neither at the start nor past an end";

  // The two pulls lie on either side of the halfway point between cards: 126 units spring back,
  // 130 move on. Springing back greets as well, hence the one greeting from Colors.
  pull(-126);
  EXPECT_TRUE(inFocus("Colors"));
  pull(-130);
  EXPECT_TRUE(inFocus("Animals"));
  EXPECT_EQ(player.heard("menu/icon_colors"), 1);
  EXPECT_EQ(player.heard("menu/icon_animals"), 1);

  // 120 units are fewer than the 126 that just sprang back, so only the speed at release can bring
  // the next card.
  player.drag(player.pixel(MIDDLE), player.pixel(MIDDLE - Vector(120, 0)), 3);
  player.wait(GLIDE);
  EXPECT_TRUE(inFocus("Food")) << "a fling carries on";
  pull(-5000);
  EXPECT_TRUE(inFocus("Sea Animals"));
  // Colors, Animals and Food make three. Sea Animals was reached by pulling past the end, which
  // greets nobody.
  EXPECT_EQ(greetings(), 3);
  EXPECT_EQ(player.scene(), MENU_SCENE);
}

TEST_F(LessonMenu, ATapOpensOneLessonAndItsCardWaitsForTheReturn) {
  player.tap(player.pixel({420, 166}));
  // Follows at once on another card, and must neither open a second lesson nor add a greeting.
  player.tap(player.pixel(MIDDLE));
  player.wait(SECOND);
  EXPECT_TRUE(player.sees("animals_icon_"));
  EXPECT_EQ(greetings(), 1);
  EXPECT_FALSE(player.sees("parents_button"));

  player.back();
  ASSERT_TRUE(player.waitUntil([&] { return player.scene() == MENU_SCENE; }));
  EXPECT_TRUE(inFocus("Animals"));
  EXPECT_EQ(player.heard("rezozudirir"), 1);
}

TEST_F(LessonMenu, OffersTheRatingEveryTenthVisitAndHintsInBetween) {
  const struct {
    int visit;
    bool button, prompt, hint;
  } VISITS[] = {{5, false, false, false}, {9, false, false, false}, {10, true, true, false},
                {11, true, false, false}, {15, true, false, true},  {20, true, true, false}};
  for (const auto& expected : VISITS) {
    SCOPED_TRACE(expected.visit);
    visit(expected.visit);
    EXPECT_EQ(player.sees("review_button"), expected.button);
    // Tells whether a prompt was open and also closes it, so it runs once in each round. This
    // answer doesn't end the offer: the button is still there at visit 11 and the prompt returns
    // at 20.
    EXPECT_EQ(player.pressAlert(2), expected.prompt);
    player.wait(GLIDE);
    EXPECT_EQ(player.sees("Do you like"), expected.hint);
  }
}

TEST_F(LessonMenu, NeverMeansNever) {
  visit(11);
  player.press("review_button");
  player.press("No, Thanks");
  EXPECT_FALSE(player.sees("review_button"));
  // Visit 20 would otherwise bring both the button and the prompt.
  visit(20);
  EXPECT_FALSE(player.sees("review_button") || player.engine().alerts.isOpen());
}

TEST_F(LessonMenu, RubbingTheLogoWakesTheBear) {
  const Vector logo = player.pixel({80, 30});
  const auto rub = [&](int moves) {
    player.down(1, logo);
    for (int move = 0; move < moves; ++move) player.move(1, logo + Vector(move % 2, 0));
    player.up(1, logo);
  };
  // Moves don't add up over touches: twenty rubs of 120 wake nothing, while a single touch needs
  // more than 120.
  for (int touch = 0; touch < 20; ++touch) rub(120);
  EXPECT_EQ(player.heard("bear_"), 0);
  for (int touch = 0; touch < 20; ++touch) rub(121);
  EXPECT_GT(player.heard("bear_"), 0);
}

struct LessonMenuWithSongs : LessonMenu {
  LessonMenuWithSongs() : LessonMenu({.SHOW_SONGS_LESSON = true}) {}
};

TEST_F(LessonMenuWithSongs, ALessonStillToComeOnlySaysSo) {
  pull(-5000);
  EXPECT_TRUE(player.sees("coming_soon"));
  player.press("Songs");
  EXPECT_TRUE(player.reads("Coming soon!"));
  player.press("OK");
  // Read before the next pull, since settling on Sea Animals may greet.
  EXPECT_EQ(greetings(), 0);
  pull(200);
  EXPECT_TRUE(inFocus("Sea Animals"));
}

TEST(LessonMenuOnAWidePhone, KeepsItsCardsClearOfTheButtonsAndOnTheScreen) {
  GrownUp player({.device = {"iPhone", 1334, 750}}, {.product = std::string(JOLO_ENGLISH)});
  player.start();
  // Smaller y is higher up: the card may reach into the upper half of the button's box but not to
  // its centre.
  EXPECT_LT(player.find("lesson_button").value().box.bottom, player.find("settings_button").value().box.centre().y);
  player.press("app_button");
  player.wait(GLIDE);
  EXPECT_NEAR(player.find("JS_ad").value().box.top, 0, 2);
}

}  // namespace
}  // namespace jolo
