/*
 * Runs the scenarios of the benchmark, each in a fresh process, and prints its figures as one line
 * for the parent to read. Most use a Rig, which holds the app with a real window and collects the
 * work, draw calls and longest stall of each frame it runs. Rig::run goes through engine time as
 * fast as it can, whereas burn leaves the loop to the window and measures processor time. headless
 * needs no window and plays in the Simulator.
 */
#include "bench/scenarios.h"

#include <fmt/format.h>

#include <ctime>

#include "app/desktop.h"
#include "bench/peak_memory.h"
#include "config/engine_settings.h"
#include "config/lesson_data.h"
#include "engine/window/window.h"
#include "services/flow/director.h"
#include "services/store/database.h"
#include "sim/masher.h"
#include "sim/simulator.h"

namespace jolo::bench {
namespace {

constexpr Millis SPLASH_GONE = 3 * SECOND;
constexpr Millis PLAY_TIME = 280 * SECOND;  // the longest game
constexpr Millis BURN_TIME = 10 * SECOND;
constexpr int SCENE_CHANGES = 200;

// Flushed at once because the parent times the arrival of this line, and output to a pipe would
// otherwise wait in the buffer until the exit.
void report(std::initializer_list<double> figures) {
  fmt::print("{}\n", fmt::join(figures, " "));
  std::fflush(stdout);
}

// Sorts its own copy, so the caller's figures keep their order. Of 200 figures it takes index 198,
// the second largest. There must be at least one.
double percentile99(std::vector<double> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() * 99 / 100];
}

// The app in its window, with the sound card and a stand-in microphone.
class Rig : public Owner {
 public:
  explicit Rig(const std::string& product = JOLO_PRODUCT) : app(engine, {.product = product}) {}

  // Runs and draws frames as fast as it can, and times them.
  void run(Millis time) {
    // The end is in engine time, and each pass advances by one frame however long it really took.
    for (const Millis end = engine.now() + time; engine.now() < end;) {
      const WallTimer timer;
      engine.advance(engine.frameTime());
      engine.display.draw(list_, window.pixelSize());
      // Taken before the window shows the frame, so work leaves out the wait for the display,
      // while longestStall below includes it.
      work.push_back(timer.elapsed());
      drawCalls.push_back(static_cast<double>(list_.batches().size()));
      window.show(engine);
      longestStall = std::max(longestStall, timer.elapsed());
    }
  }

  void open(std::string_view scene, Millis time) {
    app.services().director.changeScene(scene);
    run(time);
  }

  void startTouching() {
    // Each touch sets the timer for the next, after the time that act returns, so touching goes on
    // by itself once started.
    engine.timers.after(*this, masher_.act(Masher::Mood::Playful), [this] { startTouching(); });
  }

  // Declared before the engine that uses its path, so the directory is still there while the
  // engine is destroyed.
  const TempDir documents;
  Window window{{.title = "jolo-bench"}};
  Engine engine{engineSettings(),
                {.resources = findResources(),
                 .documents = documents.path(),
                 .audioOutput = {.soundCard = true},
                 .microphone = makeLoopMicrophone(findResources() / "audio/sfx/mp3/bump.mp3")}};
  App app;
  std::vector<Millis> work;
  Millis longestStall = 0;
  std::vector<double> drawCalls;

 private:
  Masher masher_{engine, 1};
  DrawList list_;
};

}  // namespace

void launch() {
  Rig rig;
  rig.run(rig.engine.frameTime());
  // The figure is a filler: what counts is the moment the line appears, after one frame.
  report({0});
}

void play(const std::string& product, const std::string& scene) {
  Rig rig(product);
  rig.run(SPLASH_GONE);
  rig.open(LESSON_SCENE, SECOND);
  rig.open(scene, SECOND);
  // Loading and the splash are kept out of the percentiles. longestStall is not cleared, so it
  // covers everything from the first frame.
  rig.work.clear();
  rig.drawCalls.clear();
  rig.startTouching();
  rig.run(PLAY_TIME);

  // Both percentiles are taken before the way back to the lesson, whose frames would otherwise
  // count. Stall and peak memory do include it.
  const Millis work = percentile99(rig.work);
  const double drawCalls = percentile99(rig.drawCalls);
  rig.open(LESSON_SCENE, SECOND);
  report({megabytes("VmHWM:"), work, drawCalls, rig.longestStall});
}

void wander() {
  Rig rig;
  const Services& app = rig.app.services();
  // A copy, since the lesson data it comes from is a temporary.
  const auto activities = LessonData::create(app.product, app.system).at("animals").activities;
  const auto visit = [&](int changes) {
    for (size_t i = 0; i < static_cast<size_t>(changes / 2); ++i) {
      rig.open(activities[i % activities.size()].scene, SECOND / 2);
      rig.open(LESSON_SCENE, SECOND / 2);
    }
    return megabytes("VmRSS:");
  };
  rig.run(SPLASH_GONE);
  // A first round of 50 changes fills caches and loads what stays loaded, so the difference below
  // shows growth and not warming up.
  const double before = visit(SCENE_CHANGES / 4);
  report({visit(SCENE_CHANGES) - before});
}

void burn(const std::string& scene, bool touching) {
  Rig rig;
  rig.run(SPLASH_GONE);
  rig.open(scene, 5 * SECOND);
  if (touching) rig.startTouching();
  rig.engine.timers.after(rig, BURN_TIME, [&] { rig.engine.requestExit(); });
  const std::clock_t start = std::clock();
  rig.window.run(rig.engine);
  // Processor time in ms for each second of the run: 3 s of it over 10 s give 3 * 1000 / 10 = 300.
  report({static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC * SECOND / (BURN_TIME / SECOND)});
}

void headless() {
  const WallTimer timer;
  Simulator simulator;
  Masher masher(simulator.engine(), 1);
  simulator.wait(SPLASH_GONE);
  simulator.changeScene("_animals.whack.whack_scene");
  // The game is over once a score is in the database. That is checked after every 20 touches, so a
  // few may fall after the end.
  while (simulator.app().db.top("DUMMY", 1, true).empty()) {
    for (int i = 0; i < 20; ++i) simulator.wait(masher.act(Masher::Mood::Playful));
  }
  // Real time over simulated time, start-up included: 1.4 s for a run of 280 s gives 0.005.
  report({timer.elapsed() / simulator.now()});
}

}  // namespace jolo::bench
