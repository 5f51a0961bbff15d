/*
 * Builds games from small parts of its own, opens each as a scene of a Child and checks from
 * outside how the shell runs and leaves it. open registers a Game as a scene and changes to it;
 * Game builds what the definition names and starts it. The controllers then run loops that tell
 * views or change the HUD, while the tests let time pass, tap buttons and read what is shown.
 */
#include <gtest/gtest.h>

#include "components/hud/hiscores_component.h"
#include "services/flow/current_game.h"
#include "services/flow/director.h"
#include "support/child.h"
#include "trevik/core/abstract_game.h"

namespace jolo::trevik {
namespace {

struct EmptyModel : Model {
  explicit EmptyModel(Context& context) : Model(context.app.timers) {}
};

struct Greet {
  static constexpr std::string_view NAME = "greet";
};

struct CountingView : View {
  explicit CountingView(Context& context) : View(context) {
    on<Greet>([this] { ++greetings; });
  }
  int greetings = 0;
};

struct Greeter : AbstractController {
  explicit Greeter(Context& context) : AbstractController(context) {}
  void reset() override { startLoop(); }
  Routine loop() override {
    while (true) {
      context_.tellViews(Greet{});
      co_await wait(SECOND);
    }
  }
};

// Spends a shot and a life under its title, and ends on the high scores.
struct ShortRound : AbstractController {
  explicit ShortRound(Context& context) : AbstractController(context) {
    // A replay runs the loop again from its top, which is why the loop begins by hiding the scores
    // and refilling lives and ammo.
    on<GameReplay>([this] { reset(); });
  }
  void reset() override { startLoop(); }
  Routine loop() override {
    Hud& hud = context_.hud;
    hud.hiscores->hide();
    hud.lives->reset();
    hud.ammo->reset(8);
    // The end of the title calls done, which ends the wait without a time below. Without this
    // callback the round would stay there.
    hud.title->show({.title = "Go", .onComplete = [this] { context_.done(); }});
    co_await wait();
    hud.ammo->increment(-1);
    hud.lives->decrement();
    co_await wait(SECOND);
    hud.hiscores->show({.myscore = 1234});
  }
};

template <typename Shell>
struct Game : Shell {
  Game(Services& app, const GameDefinition& definition) : Shell(app) {
    // Building comes first, so that start finds the parts. The this-> is needed because the base
    // class is a template parameter.
    this->build(definition);
    this->start();
  }
};

template <typename Shell>
void open(Child& child, const GameDefinition& definition) {
  Services& app = child.app();
  child.wait(SECOND);
  // The factory holds its own copy of the definition, as the caller's is a temporary that dies
  // with the call to open.
  app.director.addScene(
      "tests.shell", [&app, definition](const SceneParams&) { return std::make_unique<Game<Shell>>(app, definition); });
  child.changeScene("tests.shell");
  child.wait(500);
}

TEST(Shell, ThePlainOneRunsItsGameAsConfiguredAndLeavesForTheExitScene) {
  Child child;
  open<AbstractScene>(child,
                      {.config = {.width = 200, .height = 100},
                       .paths = {make<EmptyModel>, make<Greeter>, make<CountingView>, std::string(SETTINGS_SCENE)},
                       .components = {.panel = PanelOptions{}}});
  const Context& game = *child.app().context;
  child.wait(2 * SECOND);
  // The loop greets as it starts, then one and two seconds later, which makes three.
  EXPECT_EQ(dynamic_cast<CountingView&>(game.view()).greetings, 3);
  EXPECT_EQ(game.config.size(), Vector(200, 100));
  EXPECT_FALSE(child.sees("pause_button"));

  child.app().bus.dispatch(ExitMessage{});
  child.wait(2 * SECOND);
  // The exit scene is the fourth of the paths given above.
  EXPECT_EQ(child.scene(), SETTINGS_SCENE);
  EXPECT_EQ(child.app().context, nullptr);
}

TEST(Shell, ARoundUsesAmmoLivesTitleAndHighScores) {
  Child child;
  child.app().game.gameID = "animals_whack";  // whose title the texts have
  open<AbstractGame>(child, {.paths = {make<EmptyModel>, make<ShortRound>, make<CountingView>},
                             .components = {.ammo = ScoreOptions{.left = true},
                                            .lives = LivesOptions{},
                                            .title = TitleOptions{},
                                            .hiscores = Orientation::Landscape}});
  const Hud& hud = child.app().context->hud;
  // Components that the definition leaves out are null in the HUD.
  EXPECT_FALSE(hud.clock || hud.score || hud.panel);

  // The first round ends in a replay and the second in the menu. Finding 8 shots and 3 hearts
  // again on the second pass shows that the replay undid the first.
  for (const char* button : {"panel/replay_button", "panel/menu_button"}) {
    EXPECT_TRUE(child.reads("Go") && child.reads("8")) << button;
    EXPECT_EQ(child.findAll("heart").size(), 3U);
    child.wait(5 * SECOND);
    EXPECT_TRUE(child.reads("7") && child.reads("1234"));
    EXPECT_EQ(child.findAll("heart").size(), 2U);
    child.tap(button);
    child.wait(SECOND);
  }
  EXPECT_EQ(child.scene(), LESSON_SCENE);
  EXPECT_EQ(child.app().context, nullptr);
}

}  // namespace

}  // namespace jolo::trevik
