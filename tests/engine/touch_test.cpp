/*
 * Sends touches into a test engine and checks which objects hear them. Listeners append their
 * letter to heard, and touch() sends one event and hands back the letters collected, so a result
 * is the order of delivery. A listener that returns true stops the event there. Further tests
 * cover focus, alerts and objects removed in their own handlers.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "support/test_engine.h"

namespace jolo {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct TouchTest : testing::Test {
  TestEngine engine{{.device = {.screenWidth = 480, .screenHeight = 320}}};
  Group& stage = engine.display.stage();
  std::string heard;

  template <typename T>
  T& listen(T& object, char name, bool takes = false) {
    object.touch.connect(object, [this, name, takes](const TouchEvent&) {
      heard += name;
      return takes;
    });
    return object;
  }

  Rectangle& square(Group& parent, char name, bool takes = false) {
    return listen(parent.add<Rectangle>(Rect{0, 0, 100, 100}), name, takes);
  }

  std::string touch(TouchPhase phase, Vector point = {50, 50}, int id = 1) {
    engine.touch(phase, id, point);
    // Emptying heard here makes each result cover one touch, even where the caller drops it.
    return std::exchange(heard, {});
  }
};

TEST_F(TouchTest, GoesToTheFrontThenItsAncestorsThenBehindThenTheStage) {
  listen(stage, 's');
  square(stage, 'b');
  Group& group = listen(stage.add<Group>(), 'g');
  square(group, 'm');
  square(group, 'f');
  // g hears the touch once, after its front child f and before m, though it holds both.
  EXPECT_EQ(touch(Began), "fgmbs");
  square(stage, 't', true);
  EXPECT_EQ(touch(Moved), "t");
  EXPECT_EQ(touch(Ended, {200, 200}), "s");
  EXPECT_EQ(touch(Moved), "") << "that finger is up";
}

TEST_F(TouchTest, UnseenObjectsTakeNoTouchesUnlessMarkedTo) {
  square(stage, 'h').setVisible(false);
  Rectangle& clear = square(stage, 'c');
  clear.setAlpha(0);
  EXPECT_EQ(touch(Began), "");
  clear.setHitTestable(true);
  EXPECT_EQ(touch(Moved), "c");
}

TEST_F(TouchTest, FocusIsPerTouchOrForAll) {
  engine.input.setMultitouch(true);
  Rectangle& back = square(stage, 'b', true);
  Rectangle& front = square(stage, 'f', true);
  touch(Began, {50, 50}, 1);
  touch(Began, {50, 50}, 2);
  engine.input.setFocus(back, 1);
  EXPECT_EQ(touch(Moved, {300, 300}, 1), "b");
  EXPECT_EQ(touch(Moved, {300, 300}, 2), "");
  engine.input.setFocus(front);
  EXPECT_EQ(touch(Moved, {300, 300}, 2), "f");
  front.remove();
  EXPECT_EQ(touch(Moved, {300, 300}, 2), "");
  // The focus of touch 1 has outlasted the one for all, and it ends with its touch: the next Began
  // at the same spot reaches nobody.
  EXPECT_EQ(touch(Cancelled, {}, 1), "b");
  EXPECT_EQ(touch(Began, {300, 300}, 1), "");
}

TEST_F(TouchTest, WithoutMultitouchASecondFingerIsIgnored) {
  square(stage, 'a');
  EXPECT_EQ(touch(Began, {50, 50}, 1), "a");
  EXPECT_EQ(touch(Began, {50, 50}, 2), "");
  EXPECT_EQ(touch(Ended, {50, 50}, 1), "a");
  EXPECT_EQ(touch(Ended, {50, 50}, 2), "");
}

TEST_F(TouchTest, ATrimmedFrameIsPlacedByItsBoxAndHitInItsPixels) {
  const SheetFrame curtain{.stored = {0, 0, 47, 160}, .sourceSize = {300, 160}};
  const auto sheet = std::make_shared<const ImageSheet>(ImageSheet{.frames = {curtain}});
  // The box of 300 is centred at 150 and so starts at 0, with pixels only up to 47. Placed by its
  // stored width, the sprite would span 126.5 to 173.5 and miss the first touch.
  listen(stage.add<Sprite>(sheet, std::vector<Sequence>(1)), 'c').setPosition({150, 80});
  EXPECT_EQ(touch(Began, {40, 80}), "c");
  EXPECT_EQ(touch(Moved, {60, 80}), "");
}

TEST_F(TouchTest, AnAlertIsModalAndAnswersWithItsButton) {
  square(stage, 'a');
  std::vector<int> pressed;
  engine.alerts.show(engine, {"Sure?", "", {"No", "Yes"}, [&](int button) { pressed.push_back(button); }});
  EXPECT_EQ(touch(Began), "");
  // The last visible object is the alert's last button. Buttons count from 1, so Yes answers 2.
  const Vector yes = engine.display.visibleObjects().back().box.centre();
  touch(Ended, yes);
  EXPECT_THAT(pressed, ElementsAre()) << "the touch began elsewhere";
  touch(Began, yes);
  touch(Ended, yes);
  EXPECT_THAT(pressed, ElementsAre(2));
  EXPECT_EQ(touch(Began), "a");
}

TEST_F(TouchTest, AnAlertTakesAwayHeldTouchesAndKeepsItsLastOne) {
  std::vector<TouchPhase> phases;
  auto& screen = stage.add<Rectangle>(Rect{0, 0, 480, 320});
  touch(Began);
  // Connected after the touch began, so that Began is not among the phases.
  screen.touch.connect(screen, [&](const TouchEvent& event) { return phases.push_back(event.phase), true; });
  engine.input.setFocus(screen, 1);
  // The screen now holds the touch twice, by its id and through the focus for all, yet it must
  // hear a single Cancelled.
  engine.input.setFocus(screen);
  engine.alerts.show(engine, {"Sure?", "", {"Yes"}});
  touch(Ended);

  const Vector yes = engine.display.visibleObjects().back().box.centre();
  touch(Began, yes);
  touch(Ended, yes);
  EXPECT_FALSE(engine.alerts.isOpen());
  EXPECT_THAT(phases, ElementsAre(Cancelled));
}

// Each way in removes the object from inside its own handler and goes on using it; the sanitizers watch.
TEST_F(TouchTest, AnObjectMayRemoveItselfFromAnyOfItsOwnHandlers) {
  using Hook = std::function<void(Rectangle&, std::function<void()>)>;
  const Hook hooks[] = {
      [&](auto& box, auto handler) { engine.timers.every(box, 10, handler); },
      [&](auto& box, auto handler) { engine.transitions.to(box, {.time = 10, .onComplete = handler}); },
      [&](auto& box, auto handler) { box.touch.connect(box, [handler](auto&) { return handler(), false; }); },
      [&](auto& box, auto handler) { Body::of(box)->collision.connect(box, [handler](auto&) { handler(); }); }};
  engine.physics.start();
  // The box of each round overlaps this static body, which sets off the collision hook. It is also
  // the one child left on the stage after a round.
  engine.physics.addBody(stage.add<Rectangle>(Rect{0, 0, 100, 100}), {.type = BodyType::Static});

  for (const Hook& hook : hooks) {
    Group& group = stage.add<Group>();
    Rectangle& box = group.add<Rectangle>(Rect{0, 0, 100, 100});
    const Handle<Rectangle> handle = box;
    const Handle<TouchJoint> joint = engine.physics.addBody(box).addTouchJoint({50, 50});
    engine.timers.after(box, 500, [] { FAIL() << "fired on the dead"; });
    int calls = 0;
    hook(box, [&] {
      // Removing the group takes the box along, so box.remove() is a second removal and setX works
      // on an object already off the stage, which must live until its handler returns.
      group.remove();
      box.remove();
      box.setX(static_cast<float>(++calls));
      EXPECT_FALSE(handle || joint || Body::of(box));
    });
    touch(Began);
    touch(Ended);
    engine.advance(1000);
    // A repeating timer that outlived the box would have made about 100 calls by now.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage.numChildren(), 1U);
  }
}

}  // namespace
}  // namespace jolo
