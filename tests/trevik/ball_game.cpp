/*
 * Sets up a small game that the tests can play in the real app: a resource folder, a scene, and
 * the controller and view that run in it. The fixture's constructor writes the files before the
 * app starts, then `open` registers the scene and goes to it. `startRound` sets off the
 * controller's loop, which tells the view to fill the field and then asks for a ball for each of
 * the two players. What happens on the field comes back to the controller as events, which it
 * writes as lines in the model's log for the tests to count.
 */
#include "trevik/ball_game.h"

#include <fstream>

#include "services/flow/director.h"
#include "services/physics/physics.h"
#include "trevik/world/entities/effects.h"

namespace jolo::trevik {
namespace {

namespace fs = std::filesystem;

constexpr char SCENE[] = "tests.ball_game";

struct SetOutRound {
  static constexpr std::string_view NAME = "setOutRound";
};

// The ball kinds share one record; only ghost and triple_split collide differently. With damage 1
// against health 2, glass cracks at the first hit and bursts at the second.
GameData gameData() {
  const BallRecord dude{.damage = 1, .health = 2, .minSpeed = 100, .minForce = 20, .maxForce = 100, .radius = 10};
  GameData data;
  data.tables.balls = {{"dude", dude}, {"power", dude}, {"triple", dude}, {"triple_split", dude}, {"ghost", dude}};
  data.tables.balls["ghost"].collision = BallRecord::Collision::Ghost;
  data.tables.balls["triple_split"].collision = BallRecord::Collision::Triple;
  data.tables.bodies = {{"glass", {.spriteName = "glass", .health = 2, .isFixed = true, .audio = "glass%02"}},
                        {"crate", {.spriteName = "crate", .health = 2}},
                        {"hole", {.spriteName = "hole", .isFixed = true, .isSensor = true}},
                        {"dummy", {.wireShape = WireShape::Circle}}};
  // Tests depend on these numbers: a pull of 5 fires nothing, one of 100 is cut to 50, and on a
  // field 480 wide the right end zone starts just past x = 440.
  data.tables.props = {{.touchRadius = 30,
                        .minLaunchDistance = 10,
                        .maxLaunchDistance = 50,
                        .constrainLaunch = true,
                        .endZoneDepth = 40,
                        .ballDiesWhenKilling = true},
                       {.ballTrails = true, .ballTrailTime = 300, .explosionTime = 35}};
  data.compositeDefs["bubble"] = {
      .layers = {{.item = "word_{word}", .letter = "{letter}", .shape = "bubble", .sheet = "world"}},
      .orient = Orient::Path};
  return data;
}

class BallController : public AbstractController {
 public:
  explicit BallController(Context& context) : AbstractController(context) {
    // The model's clock and the physics run separately, so a pause has to stop both and a resume
    // has to start both.
    on<GamePause>([this] {
      model_.clock.pause();
      context_.app.physics.pause();
    });
    on<GameResume>([this] {
      model_.clock.resume();
      context_.app.physics.start();
    });
    on<BallFired>([this](const BallFired& shot) { note("{} fired {}", shot.playerNum, shot.numBalls); });
    on<BallOut>([this](const BallOut& out) {
      // The reason's number is the index here, so the names must stay in the order of its values,
      // and a new reason needs a name.
      note("out: {}", std::array{"health", "too slow", "dissolve"}[static_cast<size_t>(out.reason)]);
      out.ball.tweenOutAndRemoveSelf();
    });
    on<DestroyedObstacle>([this](const DestroyedObstacle& kill) {
      // A kill without a ball type is logged as `nobody`.
      note("{} destroyed {}", kill.ballType.value_or("nobody"), kill.obstacle.name());
      if (context_.hud.score) context_.hud.score->increment(kill.health);
    });
  }

 private:
  void reset() override { startLoop(); }

  Routine loop() override {
    co_await wait(500);
    context_.tellViews(SetOutRound{});
    // `setOutRound` creates player 1's launcher and player 2's flinger, so the balls for those
    // players are sent only after it.
    co_await wait();
    context_.tellViews(NewBall{1});
    context_.tellViews(NewBall{2});
  }

  template <typename... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    // `logged` compares whole lines, so a change of wording in a note must be made in the tests as
    // well.
    model_.log.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  BallModel& model_ = context_.model<BallModel>();
};

class BallGame : public AbstractGame {
 public:
  BallGame(Services& app, Orientation orientation) : AbstractGame(app) {
    // The start points are repeated in the tests as SLING and THROW, and the spread of 0.3 as the
    // angle of a triple's outer balls. The flinger's area begins at x = 380: a drag from 450 to
    // 350 leaves it, one to 390 does not. The HUD's clock reads the model's clock, so it stops
    // with it.
    build({.config = {.stageDef = {"bubble"},
                      .tripleCollisionFilter = {2, 1},
                      .BALL_START_1 = {80, 160},
                      .FLINGER_AREA_2 = {380, 200, 480, 300},
                      .FLINGER_BALL_START_2 = {450, 250},
                      .TRIPLEBALL_SPREAD = 0.3F,
                      .BODY_TWEEN_IN_TIME = 200,
                      .VISUAL_FX = true},
           .paths = {make<BallModel>, make<BallController>, make<BallView>},
           .components = {.clock = ClockOptions{.dumb = [this] { return context_->model().clock.getTime(); }},
                          .score = ScoreOptions{.left = true},
                          .panel = PanelOptions{}}},
          orientation);
  }

 private:
  SheetUse worldSheet_{app_.assets, "worldSheet", "balls"};
  SheetUse gameSheet_{app_.assets, "gameSheet", "balls"};
  SheetUse worldShapes_{app_.assets, "worldShapes", "ball_shapes"};
};

// Links to everything shipped, with real folders down to `open` so that files can be put there.
void mirror(const fs::path& from, const fs::path& to, const fs::path& open) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (!open.empty() && name == *open.begin()) {
      // With `open` as audio/sfx/mp3, the folder audio is made real and entered with sfx/mp3 left
      // to open. At mp3 nothing is left, so its entries become links inside a real folder.
      mirror(entry, to / name, name == open ? fs::path() : open.lexically_relative(name));
    } else {
      // A relative target would be looked up from the link's own folder, so `from` has to be an
      // absolute path.
      fs::create_symlink(entry, to / name);
    }
  }
}

// The tests read the frames' names, so all of them share one picture.
void writeSheet(const fs::path& folder) {
  std::string frames;
  std::string index;
  int number = 0;
  for (const char* name : {"ball_circle", "ball_shadow", "ball_shine1", "ball_shine2", "ball_white", "crate_0001",
                           "crate_0002",  "crate_0003",  "crate_0004",  "glass_0001",  "glass_0002", "glass_0003",
                           "glass_0004",  "hole",        "iron_ball",   "mote",        "speed_icon", "trail",
                           "ufo",         "word_cat",    "word_dog",    "word_fox"}) {
    // The first frame gets no comma, and `number` has already gone up when the index is written,
    // so frames count from 1.
    const char* comma = number++ ? "," : "";
    frames += fmt::format(R"({}{{"x": 28, "y": 22, "width": 40, "height": 40}})", comma);
    index += fmt::format(R"({}"{}": {})", comma, name, number);
  }
  std::ofstream(folder / "balls.json")
      << R"({"sheet": {"sheetContentWidth": 128, "sheetContentHeight": 128, "frames": [)" << frames
      << R"(]}, "frameIndex": {)" << index << "}}";
  fs::create_symlink(folder / "art/shared/hand.png", folder / "balls.png");
}

Platform withGameFiles(const fs::path& folder) {
  const fs::path sounds = "audio/sfx/mp3";
  // This comes first because the later steps write into the folders it makes. Were the sound
  // folder itself a link, the new files would land among the shipped ones.
  mirror(JOLO_RESOURCES, folder, sounds);
  writeSheet(folder);
  std::ofstream(folder / "ball_shapes.json") << R"({"glass": [{"shape": [-40, -40, 40, -40, 40, 40, -40, 40]}]})";
  fs::create_directory(folder / sounds / "_blast");
  for (const std::string name :
       {"_blast/glass01", "_blast/glass02", "launch_dude01", "launch_dude02", "launch_dude03", "launch_dude04",
        "launch_triple01", "launch_triple02", "launch_triple03", "launch_triple04"}) {
    fs::create_symlink(folder / sounds / "basketball.mp3", folder / sounds / (name + ".mp3"));
  }
  return {.resources = folder};
}

}  // namespace

void BallView::init() {
  world.emplace(context_, *this, gameData());
  world->add(std::make_unique<Effects>());
  // The ball's type travels with the damage so that `DestroyedObstacle` can say what did it. The
  // cast throws if the second body is not a `Ball`.
  world->addCollision(*this, "obstacle", "ball", [](const ContactMap& contact) {
    auto& ball = dynamic_cast<Ball&>(contact.second);
    contact.first.applyDamage({ball.damage, &ball, ball.playerNum, ball.ballType});
  });
  on<SetOutRound>([this] { setOutRound(); });
  world->model.clock.start();
  // Without gravity a flung ball keeps its velocity, which a test checks.
  context_.app.physics.setGravity({});
  context_.app.physics.start();
}

void BallView::setOutRound() {
  Arena& arena = world->arena();
  arena.createLauncher({.playerNum = 1});
  arena.createFlinger({.playerNum = 2});
  auto& panes = arena.createObstacleSpawner(1, {.rate = 0.5, .layout = arena.createLayout(LayoutType::Grid)},
                                            {.name = {"glass"}});
  arena.createObstacleRecycler(panes, {.recycle = true});

  const auto words = context_.model<BallModel>().words;
  words->push({"cat"});
  auto& stream = arena.createGroup();
  // The points are offsets from the middle of the field, x = 240, so the path runs from 90 to 390.
  // At 15 rounds a minute it takes 4 seconds, and an orb is halfway after 2.
  stream.addBehavior(
      arena.createPath(PathType::Bezier, {.cy = 50, .rpm = 15, .points = {{-150, 0}, {-50, 0}, {50, 0}, {150, 0}}}));
  arena.createOrbSpawner(words, {.rate = 1}, {.placing = {stream}});
  arena.createOrbRecycler(words, RecycleCondition::Path);
  context_.done();
}

// `resources` is declared before `child`, so the folder exists when the app starts and outlasts
// it.
BallGameTest::BallGameTest() : child(withGameFiles(resources.path())) {
  child.wait(SECOND);
  open();
}

void BallGameTest::open(Orientation orientation) {
  Services& app = child.app();
  app.director.addScene(
      SCENE, [&app, orientation](const SceneParams&) { return std::make_unique<BallGame>(app, orientation); });
  child.changeScene(SCENE);
  child.wait(SECOND);
}

void BallGameTest::startRound() {
  dynamic_cast<BallGame&>(*game().view().parent()).start();
  // Longer than the 500 ms with which the controller's loop begins.
  child.wait(600);
}

Obstacle& BallGameTest::put(const std::string& name, Vector position) {
  Obstacle& obstacle = arena().createObstacle({.name = {name}});
  obstacle.setPosition(position);
  return obstacle;
}

testing::AssertionResult near(Vector actual, Vector expected, float tolerance) {
  // The tolerance is a distance, not a limit for each axis, and a result exactly at it passes.
  if (actual.getDistanceTo(expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                    expected.y);
}

}  // namespace jolo::trevik
