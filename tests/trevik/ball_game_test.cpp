/*
 * Plays rounds of the ball game by touch and by letting time pass, then checks the log, the
 * entities in the world, the frames on screen and the sounds heard. Positions are given in the
 * game's own units and turned into pixels for the child's finger. Supplies of balls must be set
 * before `startRound`, since the first balls are drawn during it.
 */
#include "trevik/ball_game.h"

#include "base/math.h"
#include "debug/global_tracker.h"

namespace jolo::trevik {
namespace {

constexpr Vector SLING{80, 160};
constexpr Vector THROW{450, 250};

class PlayTest : public BallGameTest {
 protected:
  void drag(Vector from, Vector to) { child.drag(child.pixel(from), child.pixel(to)); }
  // A pull of 70 is over the longest launch distance of 50, so this is a shot at full strength, to
  // the right.
  void shoot() { drag(SLING, SLING - Vector(70, 0)); }
};

TEST_F(PlayTest, AnObstacleCracksBurstsAndIsRecycled) {
  startRound();
  ASSERT_EQ(count("ball"), 2U);
  // Under the least launch distance of 10, so the ball goes back to the sling and nothing is
  // logged.
  drag(SLING, SLING - Vector(5, 0));
  EXPECT_TRUE(model().log.empty());
  EXPECT_TRUE(near(world().getCategory("ball")[0]->position(), SLING));

  shoot();
  EXPECT_EQ(logged("1 fired 1"), 1);
  EXPECT_EQ(child.heard("launch_dude0"), 1);
  ASSERT_TRUE(child.waitToSee("glass_0002", 2 * SECOND));
  EXPECT_TRUE(child.sees("trail"));
  EXPECT_EQ(child.heard("_blast/glass01"), 1);

  world().getCategory("ball")[0]->leaveWorld();
  game().tellViews(PowerupActivated{1});
  // Only player 2's ball is counted here; player 1's next one can be shot after a frame has
  // passed.
  EXPECT_EQ(count("ball"), 1U);
  frames(1);
  shoot();
  // Frame 1 is whole glass and frame 2 its one crack, so frame 3 begins the burst. The obstacle no
  // longer counts while the burst is still on screen.
  ASSERT_TRUE(child.waitToSee("glass_0003", 2 * SECOND));
  EXPECT_EQ(count("obstacle"), 0U);
  EXPECT_EQ(logged("dude destroyed glass"), 1);
  EXPECT_EQ(logged("out: dissolve"), 1);
  EXPECT_EQ(game().hud.score->score(), 2);

  child.wait(4 * SECOND);
  EXPECT_EQ(count("obstacle"), 1U);
  EXPECT_EQ(count("ball"), 1U);
  EXPECT_TRUE(child.sees("glass_0001"));
  EXPECT_FALSE(child.sees("glass_0004") || child.sees("trail"));
}

TEST_F(PlayTest, AFlungBallKeepsItsSpeedAndATripleFansOutAlongIt) {
  model().players[2].balls = {"dude", "triple"};
  startRound();
  // The loop asks for player 1's ball first, so index 1 is player 2's.
  const Entity& ball = *world().getCategory("ball")[1];
  child.dragTo(1, child.pixel(THROW), child.pixel(THROW - Vector(100, 0)));
  EXPECT_EQ(logged("2 fired 1"), 1) << "leaving the area fires";
  child.up(1, {});
  const Vector velocity = ball.velocity();
  EXPECT_LT(velocity.x, -100);
  frames(5);
  EXPECT_TRUE(near(ball.velocity(), velocity));

  game().tellViews(NewBall{2});
  // This drag ends at x = 390, inside the flinger's area, so it is the lifted finger that fires.
  drag(THROW, THROW - Vector(60, 0));
  EXPECT_EQ(logged("2 fired 3"), 1);
  const auto balls = world().getCategory("ball");
  ASSERT_EQ(balls.size(), 5U);
  const float speed = balls[3]->velocity().getLength();
  EXPECT_GT(speed, 100);
  // Indices 0 and 1 are the sling's ball and the one flung before; 2 to 4 are the triple, with the
  // middle ball at 3. Dividing by its speed leaves bare directions.
  EXPECT_TRUE(near(balls[2]->velocity() / speed, {-std::cos(0.3), std::sin(0.3)}));
  EXPECT_TRUE(near(balls[4]->velocity() / speed, {-std::cos(0.3), -std::sin(0.3)}));
}

TEST_F(PlayTest, AnOrbFollowsItsPathAndComesRoundAgain) {
  startRound();
  // The orb is removed while the test still holds it; a handle then turns false, where a reference
  // would dangle.
  const Handle<Entity> orb = *world().getCategory("orb").at(0);
  EXPECT_TRUE(near(orb->position(), {100, 50}, 5));
  child.wait(2 * SECOND);
  EXPECT_TRUE(near(orb->position(), {240, 50}, 20));
  EXPECT_NEAR(orb->rotation(), 90, 1);
  ASSERT_TRUE(child.waitUntil([&] { return !orb; }, 2 * SECOND));
  ASSERT_TRUE(child.waitToSee("word_cat", 2 * SECOND));
  EXPECT_EQ(count("orb"), 1U);
}

TEST_F(PlayTest, APauseFreezesItAll) {
  startRound();
  shoot();
  frames(4);
  const auto state = [&] {
    std::vector<Rect> boxes;
    for (const Entity* entity : world().getAll()) boxes.push_back(entity->contentBounds());
    return std::pair(boxes, game().hud.clock->getTime());
  };
  child.tap("pause_button");
  const auto frozen = state();
  // Longer than the orb's 4-second path, so anything still running would show.
  child.wait(6 * SECOND);
  EXPECT_TRUE(state() == frozen);
  child.tap("square/resume_button");
  EXPECT_TRUE(child.waitToSee("glass_0002", 2 * SECOND));
  EXPECT_EQ(count("orb"), 1U);
}

TEST_F(PlayTest, LeavingInMidFlightFreesEverything) {
  model().players[1].balls = {"triple"};
  model().players[2].balls = {"power"};
  startRound();
  shoot();
  arena().createEdges();
  game().tellViews(InvokeEffect{InvokeEffect::Type::Bomb, {240, 160}});
  frames(4);
  EXPECT_EQ(logged("1 fired 3"), 1);
  // A weak pointer does not keep the list alive, so its expiry shows that the model and every
  // other holder let go.
  const std::weak_ptr<Words> words = model().words;
  const size_t listeners = child.app().bus.count();

  child.pauseThen("menu");
  child.wait(2 * SECOND);
  EXPECT_EQ(child.scene(), LESSON_SCENE);
  EXPECT_EQ(child.app().context, nullptr);
  EXPECT_TRUE(words.expired());
  EXPECT_EQ(child.app().bus.count(), listeners - 4);
  EXPECT_FALSE(contains(child.app().assets.list(), "worldSheet"));

  // Made while no game is open, so what the next `open` adds counts as new. This game has no lives
  // component, hence no `Lives`.
  GlobalTracker tracker(child.app());
  open();
  testing::internal::CaptureStderr();
  tracker.compare();
  const std::string found = testing::internal::GetCapturedStderr();
  for (const std::string name : {"Engine", "sendUpdate", "Clock", "Panel", "worldSheet"}) {
    EXPECT_NE(found.find("FOUND NEW GLOBAL: " + name + "\n"), std::string::npos) << name;
  }
  EXPECT_EQ(found.find("Lives"), std::string::npos);
}

TEST_F(PlayTest, APortraitGameIsTurnedAndStillTakesTouches) {
  open(Orientation::Portrait);
  EXPECT_TRUE(near(game().config.size(), {320, 480}));
  startRound();
  // The portrait field is 320 wide and lies on its side: SLING at (80, 160) is touched at (160,
  // 240).
  const auto turned = [](Vector point) { return Vector(point.y, 320 - point.x); };
  drag(turned(SLING), turned(SLING - Vector(40, 0)));
  EXPECT_TRUE(near(world().getCategory("ball")[0]->position(), SLING - Vector(40, 0), 0.5F));
  EXPECT_EQ(logged("1 fired 1"), 1);

  child.app().bus.dispatch(ExitMessage{});
  child.wait(SECOND);
  EXPECT_EQ(child.scene(), LESSON_SCENE);
}

}  // namespace

}  // namespace jolo::trevik
