/*
 * Plays short physics scenes in the world of a ball game and checks what entities, collisions,
 * forces, spawners and effects do over time. The tests put things in through arena() or world(),
 * send commands through game().tellViews, and let frames or milliseconds pass before they look.
 * What happened is read from category counts, positions, the log of the model or counters that
 * callbacks raise. Several tests also compare the number of entities, so that an effect or spawner
 * left behind shows up.
 */
#include "base/math.h"
#include "config/switches.h"
#include "trevik/ball_game.h"
#include "trevik/world/behaviors/force_behavior.h"
#include "trevik/world/entities/explosion_fx.h"
#include "trevik/world/entities/spawner.h"
#include "trevik/world/entities/trail_fx.h"
#include "trevik/world/world_commands.h"

namespace jolo::trevik {
namespace {

using WorldTest = BallGameTest;

struct Witness : Entity {
  explicit Witness(std::string& shared) : log(shared) {}
  void handleFrame() override { log += "f"; }
  void handleRemoved() override { log += "r"; }
  // Borrowed and shared by both witnesses, so one string holds the order of events across them. It
  // has to outlive their callbacks.
  std::string& log;
};

TEST_F(WorldTest, RemovalWaitsForTheNextStepAndCommandsForItsEnd) {
  std::string log;
  Entity& first = world().add(std::make_unique<Witness>(log), nullptr, "witness");
  Entity& second = world().add(std::make_unique<Witness>(log), nullptr, "witness");
  const int id = first.entityID();
  game().tellViews(AddCommand{world(), [&] { log += "c"; }});
  EXPECT_TRUE(world().remove(first));
  // An entity already marked for removal is refused. It leaves its category at once but can be
  // found by its id until the next step.
  EXPECT_FALSE(world().remove(first));
  EXPECT_EQ(count("witness"), 1U);
  EXPECT_EQ(world().getEntity(id), &first);
  frames(2);
  // The first frame removes the first witness (r), runs the second (f) and ends with the command
  // (c); the second frame gives the last f. A removed entity gets no frame of its own.
  EXPECT_EQ(log, "rfcf");
  EXPECT_EQ(world().getEntity(id), nullptr);

  second.remove();  // behind the world's back
  frames(1);
  EXPECT_EQ(count("witness"), 0U);
}

TEST_F(WorldTest, AContactReachesTheFirstHandlerOfItsPair) {
  int contacts = 0;
  // The pair is named in the order of registration, and the contact keeps that order: first is the
  // wall, whichever body moved.
  EXPECT_EQ(world().addCollision(world(), "wall", "obstacle",
                                 [&](const ContactMap& contact) {
                                   EXPECT_EQ(dynamic_cast<Wall&>(contact.first).wallName, "right");
                                   ++contacts;
                                 }),
            "wall_obstacle");
  // The same pair the other way round is already taken, so nothing is registered and this handler
  // must not run.
  EXPECT_EQ(world().addCollision(world(), "obstacle", "wall", [](const ContactMap&) { FAIL(); }), std::nullopt);
  arena().createWalls();
  Obstacle& crate = put("crate", {400, 160});
  crate.body()->setLinearVelocity({300, 0});
  child.wait(SECOND);
  EXPECT_EQ(contacts, 1);
  // Removal accepts either order too. It takes away the handler and not the bodies' contact, so
  // the crate still stays left of 480 at twice the speed.
  world().removeCollision("obstacle", "wall");
  crate.body()->setLinearVelocity({600, 0});
  child.wait(SECOND);
  EXPECT_EQ(contacts, 1);
  EXPECT_LT(crate.x(), 480);
  // The top edge runs from x = -2010 to 2490, which is 2010 beyond 0 and 480 alike, and its lower
  // side lies at y = -10.
  EXPECT_EQ(arena().createEdges().top->bounds(), Rect::at({-2010, -60}, {4500, 50}));
}

TEST_F(WorldTest, ExplosionsPushAndOnlyTheFirstHurts) {
  Obstacle& pinned = put("crate", {260, 160});
  auto& group = arena().createGroup({&pinned});
  group.addBehavior(arena().createPath(PathType::Pinned));
  group.addBehavior(arena().createForce(ForceType::Linear, {.force = 50}));
  // Counted once the group and its behaviors are in place, so that at the end any surplus must
  // come from the bombs.
  const size_t before = world().getAll().size();
  for (int bomb = 0; bomb < 2; ++bomb) {
    // The bomb goes off 20 to the left of the crate and throws it to the right. Four seconds later
    // the pin has drawn it back, against the steady force of 50.
    game().tellViews(InvokeEffect{InvokeEffect::Type::Bomb, {240, 160}});
    frames(6);
    EXPECT_GT(pinned.x(), 270);
    child.wait(4 * SECOND);
    EXPECT_TRUE(near(pinned.position(), {260, 160}, 1));
    // Expected after both bombs: the second one pushes as the first did but takes no health.
    EXPECT_EQ(pinned.health, 1);
  }
  EXPECT_EQ(world().getAll().size(), before);
  pinned.leaveWorld();
  EXPECT_FALSE(pinned.pathJoint);
}

TEST_F(WorldTest, ARadialPullJittersInRadiansAndALinearPushInDegrees) {
  const PointMass body{.position = {340, 160}};
  const struct {
    ForceType type;
    ForceOptions options;
    Vector straight;  // without jitter
    // The jitter spreads evenly to both sides: pi radians allow pi / 2 each way, and 90 degrees
    // allow 45, which is pi / 4.
    float widest;     // half the jitter, in radians
  } laws[] = {{ForceType::RadialGravity, {.force = 1, .cx = 240, .cy = 160, .angleJitter = pi}, {-1, 0}, pi / 2},
              {ForceType::Linear, {.force = 1, .angleJitter = 90}, {0, 1}, pi / 4}};
  for (const auto& law : laws) {
    const ForceLaw push = forceLaw(world(), law.type, law.options);
    float widest = 0;
    for (int draw = 0; draw < 500; ++draw) {
      const Vector force = push(body).value();
      // The angle to the straight direction comes from the dot product over the length, as that
      // direction has length 1. Rounding can take the quotient just past 1, where acos has no
      // value, hence the clamp.
      widest = std::max(widest, std::acos(std::clamp(force.dotProduct(law.straight) / force.getLength(), -1.F, 1.F)));
    }
    EXPECT_LE(widest, law.widest + 1e-4F);
    // The lower bound catches a jitter that is too narrow, for instance degrees converted twice;
    // 500 draws make it very likely that one comes near the limit.
    EXPECT_GT(widest, 0.9F * law.widest);
  }
}

TEST_F(WorldTest, BallsReportWhyTheyShouldGo) {
  Ball& power = arena().createBall({"power"});
  Ball& ghost = arena().createBall({.ballType = "ghost", .noMinSpeed = true});
  Ball& tireless = arena().createBall({.noMinSpeed = true});
  ghost.setPosition({400, 50});
  tireless.setPosition({400, 250});
  Obstacle& crate = put("crate", {50, 0});
  frames(3);
  // Balls that have not been launched yet report nothing, however still they lie.
  EXPECT_TRUE(model().log.empty());
  ghost.launch({});
  tireless.launch({});
  power.applyDamage({2});
  // The second blow falls on a ball that is already out, and must not give a second report.
  power.applyDamage({2});
  child.wait(400);
  EXPECT_EQ(model().log, (std::vector<std::string>{"out: health", "out: too slow"}));
  EXPECT_EQ(crate.health, 1) << "a power ball explodes as it goes";
  EXPECT_THROW(arena().createBall({"marble"}), std::invalid_argument);
}

TEST_F(WorldTest, SpawnersKeepTheirTimesAndLimits) {
  // A limit of 0 means no limit. At rate 2 one appears at the start and then every 500 ms, so 1100
  // ms give 3 (at 0, 500 and 1000). Without a rate or initiallySpawnAll nothing appears.
  const std::tuple<int, SpawnerOptions, Millis, size_t> cases[] = {
      {3, {.initiallySpawnAll = true}, 0, 3},
      {3, {}, 1000, 0},
      {0, {.rate = 2}, 1100, 3},
      {2, {.rate = 2}, 3000, 2},
      {0, {.rate = 2, .delay = 1000}, 1100, 1},
      {0, {.rate = 2, .delay = 1000, .delayFirstSpawn = true}, 1400, 0},
  };
  for (const auto& [limit, options, time, made] : cases) {
    arena().createObstacleSpawner(limit, options, {.name = {"crate"}});
    child.wait(time);
    EXPECT_EQ(count("obstacle"), made) << time;
    arena().removeObjectsFromLayer(world().view.gameLayer);
    // An unlimited spawner of rate 2 that survived the clearing would make new crates in this
    // second, and the count below would show them.
    child.wait(SECOND);
    EXPECT_EQ(world().getAll().size(), 1U) << "only the effects view is left";
  }
  // Spawning all at the start needs a number, which a limit of 0 does not give.
  EXPECT_THROW(arena().createObstacleSpawner(0, {.initiallySpawnAll = true}, {.name = {"crate"}}),
               std::invalid_argument);

  arena().createPickupSpawner(2, {.rate = 10}, {.value = 7});
  child.wait(SECOND);
  // The model names the pickup a second after the spawner was made, and the first one found must
  // bear that name.
  model().pickup = "speed";
  child.wait(SECOND);
  ASSERT_EQ(count("pickup"), 2U);
  EXPECT_EQ(dynamic_cast<Obstacle&>(*world().getCategory("pickup")[0]).name(), "pickupSpeed");
}

TEST_F(WorldTest, RecyclersHandBackOnlyWhatIsTheirs) {
  auto& refilled = arena().createObstacleSpawner(1, {.rate = 10}, {.name = {"crate"}, .category = "refilled"});
  arena().createObstacleSpawner(1, {.rate = 10}, {.name = {"crate"}, .category = "other"});
  arena().createObstacleRecycler(refilled, {.recycle = true});
  arena().createMoteRecycler(arena().createMoteSpawner(1, {.rate = 10}));
  model().words->items = {{"cat"}, {"fox"}};
  arena().createOrbSpawner(model().words, {.initiallySpawnAll = true});
  arena().createOrbRecycler(model().words);

  // No time has passed since the spawners were made, so each must have produced its first entity
  // on creation.
  for (Entity* crate : world().getCategories({"refilled", "other"})) crate->applyDamage({2});
  for (Entity* orb : world().getCategory("orb")) world().dispatch(OrbLeft{dynamic_cast<Orb&>(*orb)});
  const MoteLeft left{*world().getCategory("mote").at(0)};
  world().dispatch(left);
  // The same mote is reported twice, yet one mote is expected at the end: the repeat must not
  // bring a second one back.
  world().dispatch(left);
  child.wait(8 * SECOND);
  EXPECT_EQ(logged("nobody destroyed crate"), 2);
  EXPECT_EQ(std::tuple(count("refilled"), count("other"), count("mote"), count("orb")), std::tuple(1U, 0U, 1U, 1U));
  // One orb in the world and one word in the list add up to the two words of the start, so none
  // was lost or doubled.
  EXPECT_EQ(model().words->items, std::vector<Item>{{"cat"}});
  EXPECT_FLOAT_EQ(world().getCategory("mote")[0]->alpha(), 0.3F);
}

TEST_F(WorldTest, OrbsAnswerTheirCommands) {
  int bursts = 0;
  world().data.variants.burst = [&](const BurstOptions& options) {
    ++bursts;
    return std::make_unique<ExplosionFX>(options);
  };
  const auto orbs = arena().createOrbs({{"cat"}, {"cat"}, {"dog"}, {"fox"}});
  child.wait(SECOND);
  game().tellViews(RemoveOrbsLike{{"cat"}});
  game().tellViews(RemoveOrb{*orbs[2]});
  game().tellViews(Pulse{});
  frames(3);
  // Three orbs go, the two cats and the dog, with a single burst between them.
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(world().getCategory("orb"), World::Entities{orbs[3]});
  EXPECT_NEAR(orbs[3]->scale().x, 1.3, 0.01);

  game().tellViews(TweenOutAndRemoveSelf{});
  child.wait(600);
  child.app().switches.DEBUG_ENGINE = true;
  testing::internal::CaptureStderr();
  game().tellViews(TweenOutAndRemoveSelf{});
  game().done();
  child.app().bus.dispatch(FlowMessage::OK);
  // The whole output is compared, so done must print nothing and the switch is on just for these
  // calls.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Engine calling [7]orb:tweenOutAndRemoveSelf\nEngine couldn't find controller to handle onOK\n");
  child.app().switches.DEBUG_ENGINE = false;
  // The orb is still there 1050 ms after the second command and gone by 1200.
  child.wait(1050);
  EXPECT_EQ(count("orb"), 1U);
  child.wait(150);
  EXPECT_EQ(world().getAll().size(), 1U);
}

TEST_F(WorldTest, HolesAreEdgesThatBallsMeetWhereTheyWerePut) {
  std::vector<Vector> fallenInto;
  world().addCollision(world(), "ball", "edge", [&](const ContactMap& contact) {
    fallenInto.push_back(contact.second.position());
    contact.first.leaveWorld();
  });
  arena().createHole();
  arena().createHole({.x = 400, .y = 50});
  // At speed 300 the first ball needs about 80 / 300 s to its hole and the second 200 / 300 s,
  // which fixes the order in fallenInto. The third passes 120 away from the nearer hole.
  for (const Vector start : {Vector(160, 160), Vector(200, 50), Vector(160, 280)}) {
    Ball& ball = arena().createBall();
    ball.setPosition(start);
    ball.launch({});
    // Set after the launch, which gives the ball a velocity of its own.
    ball.body()->setLinearVelocity({300, 0});
  }
  child.wait(SECOND);
  ASSERT_EQ(fallenInto.size(), 2U);
  EXPECT_TRUE(near(fallenInto[0], {240, 160}));
  EXPECT_TRUE(near(fallenInto[1], {400, 50}));
}

TEST_F(WorldTest, AGameMayBringItsOwnTrailAndMoteSpawner) {
  struct AbruptTrail : TrailFX {
    using TrailFX::TrailFX;
    void kill() override { leaveWorld(); }
  };
  struct TwinSpawner : Spawner {
    using Spawner::Spawner;
    // Each call makes two motes, so a limit of 2 gives 4. The obstacle spawner does not use this
    // variant and still gives 2.
    Entity* spawn(int index) override {
      Spawner::spawn(index);
      return Spawner::spawn(index);
    }
  };
  Variants& variants = world().data.variants;
  variants.trail = [](Ball& ball, const TrailOptions& options) { return std::make_unique<AbruptTrail>(ball, options); };
  variants.moteSpawner = [](std::unique_ptr<SpawnerKind> kind, const SpawnerOptions& options) {
    return std::make_unique<TwinSpawner>(std::move(kind), options);
  };

  Ball& ball = arena().createBall({.noMinSpeed = true});
  ball.setPosition({100, 100});
  ball.launch({});
  frames(4);
  EXPECT_TRUE(child.sees("trail"));
  ball.leaveWorld();
  frames(2);
  EXPECT_FALSE(child.sees("trail")) << "the arena's own would linger";

  arena().createMoteSpawner(2, {.initiallySpawnAll = true});
  arena().createObstacleSpawner(2, {.initiallySpawnAll = true}, {.name = {"crate"}});
  EXPECT_EQ(std::pair(count("mote"), count("obstacle")), std::pair(size_t{4}, size_t{2}));
}

TEST_F(WorldTest, ASmallBurstGivesThreePuffs) {
  // A handle, since the burst removes itself during the loop; the handle is then empty, where a
  // plain reference would dangle.
  const Handle<ExplosionFX> burst =
      world().add(std::make_unique<ExplosionFX>(BurstOptions{{100, 100}, 25}), &world().view.backFXLayer);
  size_t puffs = 0;
  for (int frame = 0; frame < 6; ++frame) {
    frames(1);
    // Because no puff is seen in two frames, adding up the frames counts each puff once.
    puffs += child.findAll("trail").size();  // each lasts less than a frame
  }
  EXPECT_EQ(puffs, 3U);
  EXPECT_FALSE(burst);
}

}  // namespace

}  // namespace jolo::trevik
