/*
 * Plays the parts of the heads-up display inside a simulated app and checks what they draw, which
 * events they send and when. The fixture opens a lesson, adds one component to the director's view
 * and collects the actions that reach the controller. Tests then drive the component directly,
 * through events or by taps, let simulated time pass with wait, and look drawn objects up by name.
 * Tests that run over many screen shapes build a new Child for each case instead of using the
 * fixture.
 */
#include <gmock/gmock.h>

#include <functional>

#include "components/hud/clock_component.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/lives_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "services/audio/music.h"
#include "services/flow/current_game.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/store/database.h"
#include "services/store/options.h"
#include "support/child.h"

namespace jolo {
namespace {

using testing::ElementsAre;

// The order of the members matters: app refers into child, and hub and screen refer into app, so
// each must be declared after the one it is taken from.
struct HudTest : testing::Test {
  Child child;
  Services& app = child.app();
  Manager& hub = app.controller;
  Group& screen = app.director.directorView();
  std::vector<Action> actions;

  HudTest() {
    child.goToLesson();
    // Handing over child as the owner ties the listener to it. The actions are stored in order, so
    // a test can check both their sequence and that none came twice.
    hub.addEventListener<ActionEvent>(child, [this](const ActionEvent& event) { actions.push_back(event.action); });
  }

  int adverts() const { return child.count(JournalEntry::Type::Advert); }
};

TEST_F(HudTest, ACountdownWarnsOfEachOfItsLastSecondsAndRunsOutOnce) {
  auto& clock = screen.add<ClockComponent>(app, ClockOptions{.mode = ClockOptions::Mode::Countdown});
  std::vector<int> warnings;
  hub.addEventListener<LastTenSeconds>(child, [&](const auto& event) { warnings.push_back(event.data); });
  clock.reset(15);
  clock.start();
  // Adds 5 seconds to the 15 set by reset. After 9.9 of the 20 seconds 10.1 are left, which still
  // shows 10 in the normal colour and has set off no warning.
  hub.dispatchEvent(ClockIncrementTime{5});
  child.wait(9900);
  EXPECT_EQ(child.find("10.")->tint, COLORS::TEAL);
  // Runs 4.9 seconds past zero, so a second run-out or a warning below 0 would show up in the
  // lists.
  child.wait(15'000);
  EXPECT_THAT(warnings, ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
  EXPECT_THAT(actions, ElementsAre(Action::ClockRunOut));
  EXPECT_EQ(child.find("0.")->tint, COLORS::RED);
  EXPECT_TRUE(clock.isStopped());
}

TEST_F(HudTest, AStopwatchCountsOnlyWhileItRunsAndShowsAPenaltyInRed) {
  auto& clock = screen.add<ClockComponent>(app);
  clock.start();
  child.wait(2250);
  clock.pause();
  // A stop during a pause does not keep the later resume from running the clock on, so the 2000 ms
  // after it count.
  clock.stop();
  child.wait(5000);
  clock.pause();  // a second pause must not count the first one as play
  child.wait(1000);
  clock.resume();
  child.wait(2000);
  clock.stop();
  clock.pause();
  // A start during a pause does not set a stopped clock going either, so the 900 ms waited below
  // add nothing.
  clock.start();
  clock.resume();
  clock.addTime(3, true);
  child.wait(900);
  // 2250 ms before the pause, 2000 after the resume and 3000 of penalty make 7250. addTime takes
  // seconds, while getTime gives milliseconds.
  EXPECT_NEAR(clock.getTime(), 7250, 1e-6);
  EXPECT_TRUE(child.reads("7.") && child.reads("25"));
  EXPECT_EQ(child.find("7.")->tint, COLORS::RED);
  // The red has lasted 900 ms and must be gone by 1100.
  child.wait(200);
  EXPECT_EQ(child.find("7.")->tint, COLORS::TEAL);
}

TEST_F(HudTest, TheScoreRoundsPercentagesUpAndRollsToItsTarget) {
  auto& percent = screen.add<ScoreComponent>(app, ScoreOptions{.form = ScoreOptions::Form::Percent});
  EXPECT_TRUE(child.reads("0%"));
  // One of three is 33.3 percent, which is shown as 34.
  percent.increment(1, 3);
  EXPECT_TRUE(child.reads("34%"));

  auto& points = screen.add<ScoreComponent>(app);
  hub.dispatchEvent(IncrementScore{-50});
  EXPECT_TRUE(child.reads("-50"));
  points.animate(500, SECOND);
  child.wait(500);
  // The roll starts from the -50 already shown, so halfway to 500 it stands near 225. The margin
  // leaves room for the frame on which the wait ends.
  EXPECT_NEAR(points.score(), 225, 40);
  child.wait(600);
  EXPECT_TRUE(child.reads("500"));
}

TEST_F(HudTest, TheLastHeartSaysSoOnce) {
  auto& lives = screen.add<LivesComponent>(app, LivesOptions{.totalLives = 2});
  EXPECT_EQ(lives.decrement(), 1);
  child.wait(800);
  EXPECT_EQ(child.findAll("heart").size(), 1U);
  lives.decrement();
  // One life was left, so the decrement before this one reaches zero and reports it. This one
  // finds none left and must not report again.
  lives.decrement();
  EXPECT_THAT(actions, ElementsAre(Action::NoLivesLeft));
}

TEST_F(HudTest, TheBannerCallsBackOnArrivalAndDepartureUnlessItIsHidden) {
  auto& title = screen.add<TitleComponent>(app);
  const Millis start = child.now();
  std::vector<Millis> calls;
  const auto note = [&] { calls.push_back(child.now() - start); };
  title.show({.title = "Hello", .onWaiting = note, .onComplete = note});
  child.wait(3000);
  title.show({.title = "Again", .onComplete = note});
  child.wait(1000);
  // Without the hide, the second banner would call back at about 3000 + 2800 = 5800 ms, well
  // inside the 7000 ms that the test runs.
  title.hide();
  child.wait(3000);
  // Arrival comes at 400 ms and departure at 2800. At 30 frames a second a frame lasts 33.3 ms, so
  // the margins are about one frame and two.
  EXPECT_THAT(calls, ElementsAre(testing::DoubleNear(400, 34), testing::DoubleNear(2800, 68)));
  EXPECT_FALSE(child.sees("Again"));
}

TEST_F(HudTest, ThePanelPausesOnceAndAsksForAnAdvertOnlyWhenLeftOpen) {
  auto& panel = screen.add<PanelComponent>(app);
  child.back();
  child.back();
  child.wait(4000);
  child.tap(child.pixel({300, 200}));
  child.wait(4000);
  // Two presses of back and a tap outside the panel give exactly one Pause and one Resume.
  EXPECT_THAT(actions, ElementsAre(Action::Pause, Action::Resume));
  EXPECT_EQ(adverts(), 0);
  // Held open for 5.1 seconds, a pause brings an advert on resuming; the 4 seconds above did not.
  child.pauseThen("resume", 5100);
  EXPECT_EQ(adverts(), 1);

  panel.hide();
  // Once the panel is hidden, back no longer pauses the game.
  child.back();
  EXPECT_FALSE(hub.paused());
}

TEST(PausePanel, ItsMusicSwitchIsInReachOnEveryShapeAndItsChoiceIsKept) {
  for (const DeviceInfo& device : everyScreenShape()) {
    for (const std::string activity : {"whack", "twobytwo"}) {
      const std::string where =
          activity + " on " + std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
      Child child({.device = device});
      child.openActivity(activity);
      child.wait(2 * SECOND);
      child.tap("pause_button");
      child.wait(SECOND);
      const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
      // The switch is looked up by its state: its name ends in on while the music plays and in off
      // once it is muted.
      const auto toggle = child.find("music_button_on");
      ASSERT_TRUE(toggle) << where;
      EXPECT_TRUE(screen.contains({toggle->box.left, toggle->box.top}) &&
                  screen.contains({toggle->box.right, toggle->box.bottom}))
          << where;
      // The switch must not lie over the panel's square buttons, or one tap could be meant for
      // either.
      for (const auto& button : child.findAll("panel/square/")) EXPECT_FALSE(button.box.overlaps(toggle->box)) << where;

      child.tap(toggle->box.centre());
      EXPECT_TRUE(child.app().music.isMuted()) << where;
      EXPECT_EQ(child.app().db.getOption(option::MUSIC_MUTED), "true") << where;
      // A tap beside the panel would resume the game, so still being paused shows that the switch
      // took the tap itself.
      EXPECT_TRUE(child.app().controller.paused()) << "the switch is not the veil";
      child.tap("music_button_off");
      EXPECT_FALSE(child.app().music.isMuted()) << where;
      EXPECT_EQ(child.app().db.getOption(option::MUSIC_MUTED), "false") << where;
    }
  }
}

// The games keep their pictures clear of the areas that the HUD says it takes, on every shape: the letter balls of
// the pause button and the clock, Peekaboo's animals and the song's guests of the pause button and the score. Shadows
// and the song show the clock at the bottom.
TEST(HudArea, ThePauseButtonTheClockAndTheScoreOfEachGameLieInTheAreasTheyGive) {
  struct Drawn {
    // The views point at string literals, so they stay valid after the lambda that returns them
    // has ended.
    std::vector<std::string_view> names;
    Rect area;
  };
  const struct {
    const char* what;
    std::function<Drawn(Services&, Group&)> draw;
  } cases[] = {
      {"the pause button in the top left corner",
       [](Services& app, Group& screen) {
         auto& panel =
             screen.add<PanelComponent>(app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft});
         return Drawn{{"pause_button"}, panel.pauseButtonArea()};
       }},
      {"the clock at the top right",
       [](Services& app, Group& screen) {
         auto& clock = screen.add<ClockComponent>(app);
         clock.reset(123.45);
         clock.update();
         // The clock draws whole seconds and hundredths as two objects, and both must fit the
         // area. The 3 is the number of digits before the point, as in 123.
         return Drawn{{"123.", "45"}, clock.area(3)};
       }},
      {"the clock at the bottom right, as in Shadows and the song",
       [](Services& app, Group& screen) {
         auto& clock = screen.add<ClockComponent>(app, ClockOptions{.bottom = true});
         clock.reset(123.45);
         clock.update();
         return Drawn{{"123.", "45"}, clock.area(3)};
       }},
      {"the score at the top right",
       [](Services& app, Group& screen) {
         auto& score = screen.add<ScoreComponent>(app);
         score.reset(888888);
         return Drawn{{"888888"}, score.area(6)};
       }},
  };
  for (const DeviceInfo& device : everyScreenShape()) {
    for (const auto& [what, draw] : cases) {
      const std::string where =
          std::string(what) + " on " + std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
      Child child({.device = device});
      child.goToLesson();
      const auto [names, area] = draw(child.app(), child.app().director.directorView());
      // Snugly: no part outside, and not much room around it.
      std::optional<Rect> drawn;
      // Joins the boxes of the named parts into one. The optional lets the first box stand alone
      // instead of being joined to a default one.
      for (const std::string_view name : names) {
        const Rect box = child.find(name).value().box;
        drawn = drawn ? drawn->joined(box) : box;
      }
      // The component gives its area in the units of the view, while found boxes are in screen
      // pixels, so it is converted before they are compared.
      const Rect pixels = child.pixels(area);
      // Joining leaves the larger rectangle unchanged only if it already holds the other, so this
      // checks containment, with a pixel to spare for rounding.
      EXPECT_EQ(drawn->joined(pixels.grown(1)), pixels.grown(1)) << where;
      EXPECT_GT(drawn->width(), pixels.width() * 0.9F) << where;
    }
  }
}

TEST_F(HudTest, TheTableMarksTheNewResultAndChoosesItsFanfare) {
  app.game.gameID = "animals_whack";  // whose title the texts have
  auto& hiscores = screen.add<HiscoresComponent>(app);
  const struct {
    double time;
    const char* place;
    const char* result;
    const char* fanfare;
  } games[] = {{9500, "1st", "9.50 secs", "magic"}, {950, "1st", "0.95 secs", "magic"},
               {9500, "3rd", "9.50 secs", "clap"},  {2000, "2nd", "2.00 secs", "clap"},
               {9600, "5th", "9.60 secs", "clap"},  {12'000, "6th", "12.00 secs", "art_drop"}};
  for (const auto& game : games) {
    hiscores.show({.myscore = game.time, .scoreType = ScoreType::Time});
    ASSERT_TRUE(child.listenFor(game.fanfare, 500)) << game.time;
    EXPECT_EQ(child.find(game.place)->tint, COLORS::ORANGE);
    EXPECT_EQ(child.find(game.result)->tint, COLORS::ORANGE);
    child.tap("panel/replay_button");
    // The table must be gone before the next round, or its old rows would be found in place of the
    // new ones.
    child.wait(5000);
    EXPECT_FALSE(child.sees("1st"));
  }
  // One advert for each of the six tables closed.
  EXPECT_EQ(adverts(), 6);
}

TEST(Ordinals, TeensEndInTh) {
  std::string all;
  // 21 and 101 go by their last digit, but 11 and 111 by their last two.
  for (const int rank : {1, 2, 3, 4, 10, 11, 12, 13, 21, 22, 101, 111}) all += ordinal(rank) + " ";
  EXPECT_EQ(all, "1st 2nd 3rd 4th 10th 11th 12th 13th 21st 22nd 101st 111th ");
}

}  // namespace
}  // namespace jolo
