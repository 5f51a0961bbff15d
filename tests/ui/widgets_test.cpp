/*
 * Puts single widgets on the screen of a running Child and works them with simulated fingers. The
 * fixture holds references into the child's services, and callbacks raise its counter, fired, so a
 * test can tell whether a touch counted. Pictures are checked by name, which shows the state of a
 * button as the player sees it.
 */
#include <gtest/gtest.h>

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/audio/music.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "support/child.h"
#include "ui/draggable.h"
#include "ui/game_button.h"
#include "ui/mute_button.h"
#include "ui/pause_sensor.h"
#include "ui/tintable.h"

namespace jolo {
namespace {

struct WidgetTest : testing::Test {
  // Has to stay first, because app and screen below are taken from it.
  Child child;
  Services& app = child.app();
  Group& screen = app.director.directorView();
  int fired = 0;

  WidgetTest() { child.goToLesson(); }
};

TEST_F(WidgetTest, AButtonFiresOnlyWhenItsOwnFingerIsLiftedInside) {
  auto& button = screen.add<Button>(
      app, ButtonOptions{.images = "images/pause_button", .position = {100, 100}, .onRelease = [&] { ++fired; }});
  const Vector inside = child.pixel({100, 100});
  const Vector outside = child.pixel({100, 130});

  child.dragTo(1, inside, outside);
  EXPECT_TRUE(child.sees("pause_button_off"));
  child.move(1, inside);
  EXPECT_TRUE(child.sees("pause_button_on"));
  child.up(1, inside);
  EXPECT_EQ(fired, 1);

  // None of these four may fire: lifted outside, pressed outside, cancelled, and tapped while
  // inactive.
  child.drag(inside, outside);
  child.drag(outside, inside);
  child.down(1, inside);
  child.cancel(1);
  button.isActive = false;
  child.tap(inside);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(child.sees("pause_button_off"));
}

TEST_F(WidgetTest, ListenAgainIsLockedForHalfASecondOfGameTimeOrUntilAReplay) {
  auto& holder = screen.add<GameButton>(app);
  app.controller.onAction(child, Action::ListenAgain, [&] { ++fired; });
  const auto tapAfter = [&](Millis time) {
    child.wait(time);
    child.tap("ingame_listenagain");
    // Returns the count and sets it back to 0, so each tap is judged alone.
    return std::exchange(fired, 0);
  };
  EXPECT_EQ(tapAfter(600), 1);
  EXPECT_EQ(tapAfter(100), 0);
  app.controller.freeze(5000);
  // The freeze takes 5000 of the 5300 ms, so 100 + 300 = 400 ms of game time have passed since the
  // tap that fired. The next 200 make 600, past the half second; refused taps do not start the
  // lock again.
  EXPECT_EQ(tapAfter(5300), 0);
  EXPECT_EQ(tapAfter(200), 1);
  app.controller.replay();
  EXPECT_EQ(tapAfter(0), 1);

  holder.becomeOKButton();
  child.wait(1100);
  EXPECT_TRUE(child.sees("ingame_ok") && !child.sees("ingame_listenagain"));
}

TEST_F(WidgetTest, TheMuteButtonActsAsTheFingerComesDown) {
  screen.add<MuteButton>(app).setPosition({100, 100});
  child.down(1, child.pixel({100, 100}));
  EXPECT_TRUE(app.music.isMuted() && child.sees("music_button_off"));
  child.up(1, child.pixel({100, 100}));
  // The tap finds the button by its muted picture, so lifting the first finger has not switched it
  // back.
  child.tap("music_button_off");
  EXPECT_FALSE(app.music.isMuted());
}

TEST_F(WidgetTest, ThePauseSensorAnswersOnlyAHold) {
  screen.add<PauseSensor>(app);
  app.controller.addEventListener<PauseTouched>(child, [&] { ++fired; });
  // The shorter hold must come first, as fired is not reset: it stays 0 after 600 ms and is 1
  // after 900.
  for (const Millis hold : {600, 900}) {
    child.down(1, child.pixel(app.system.centre()));
    child.wait(hold);
    child.cancel(1);
    child.wait(SECOND);
    EXPECT_EQ(fired, hold > 750);
  }
}

TEST_F(WidgetTest, AnObjectCanBeCarriedAndTinted) {
  auto& box = screen.add<Rectangle>(Rect{0, 0, 100, 100});
  makeDraggable(app.input, box, {.onEnded = [&] { ++fired; }});
  child.drag(child.pixel({10, 10}), child.pixel({210, 110}), 1);
  // The box starts with its centre at (50, 50) and moves by the finger's way, (200, 100), without
  // jumping to the finger.
  EXPECT_EQ(box.position(), Vector(250, 150));
  EXPECT_EQ(fired, 1);

  Tintable tintable(app.tween, box);
  tintable.tint(1000, Color::gray(0));
  child.wait(500);
  EXPECT_NEAR(box.fillColor().red, 0.25, 0.04);
}

}  // namespace
}  // namespace jolo
