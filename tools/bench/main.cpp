// jolo-bench: prints the app's speed and memory beside their budgets. It needs a display:
//   xvfb-run -s "-screen 0 960x640x24" build/release/jolo-bench
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "base/console.h"
#include "bench/scenarios.h"

namespace jolo::bench {
namespace {

struct Activity {
  const char* product;
  const char* scene;
};

// Each entry is played in a process of its own, so peak memory does not carry over from one to the
// next.
constexpr Activity ACTIVITIES[] = {
    {"JEanimals", "_animals.silhouette.silhouette_scene"}, {"JEanimals", "_animals.twobytwo.twobytwo_scene"},
    {"JEanimals", "_animals.spell.spell_scene"},           {"JC", "_animals.spell.anichar_scene"},
    {"JEanimals", "_animals.whack.whack_scene"},           {"JEanimals", "_animals.voice.animals_voice_scene"},
    {"JEanimals", "_animals.song.animals_song_scene"},
};

struct Result {
  Millis time;  // from the start of the process to its line
  std::vector<double> figures;
};

// `command` is a program beside this one, with arguments of our own.
Result measure(const std::string& command) {
  const WallTimer timer;
  // exec puts the program in the place of the shell, so no shell waits beside it. Its error output
  // is dropped.
  FILE* output = popen(("exec ./" + command + " 2>/dev/null").c_str(), "r");
  char line[256] = "";
  const bool answered = output && std::fgets(line, sizeof line, output);
  // Read before pclose, which waits for the program to end; the time would otherwise include its
  // shutdown.
  Result result{timer.elapsed()};
  if (output) pclose(output);
  if (!answered) throw std::runtime_error(command + " gave no figures; is there a display?");

  std::istringstream words(line);
  for (double figure = 0; words >> figure;) result.figures.push_back(figure);
  return result;
}

// Gives one whole run, the one with the middle time, so its figures and time belong together. Of 7
// sorted runs that is index 3, with three faster and three slower.
Result median(const std::string& command) {
  std::vector<Result> runs(7);
  std::ranges::generate(runs, [&] { return measure(command); });
  std::ranges::sort(runs, {}, &Result::time);
  return runs[runs.size() / 2];
}

void row(std::string_view what, double figure, double budget, std::string_view unit) {
  // A figure equal to its budget is still within it. OVER is just a mark in the table and does not
  // change the exit code.
  fmt::print("{:<52}{:>9.3f} of {:>7.2f} {}{}\n", what, figure, budget, unit, figure > budget ? "   OVER" : "");
  std::fflush(stdout);
}

void measureAll() {
  // measure starts programs as ./name, so the working directory has to be the one that holds this
  // program, wherever it was called from.
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const Result bare = median("jolo-bench-bare");
  const double bareMemory = bare.figures.at(0);
  fmt::print("A bare window takes {:.0f} ms and {:.0f} MB.\n", bare.time, bareMemory);

  // A ratio, so that the speed of the machine largely cancels out: 250 ms against 200 for the bare
  // window gives 1.25, within 1.3.
  row("launch to first picture", median("jolo-bench launch").time / bare.time, 1.3, "times the bare window");
  row("growth over 200 scene changes", measure("jolo-bench wander").figures.at(0), 2, "MB");
  row("processor time in touch-the-animal", measure("jolo-bench burn _animals.whack.whack_scene").figures.at(0), 400,
      "ms/s");
  row("processor time on a still screen", measure("jolo-bench rest scenes.settings_scene").figures.at(0), 15, "ms/s");
  // The scenario reports a fraction, so 0.005 is shown as 0.5 %.
  row("a whole game headless", measure("jolo-bench headless").figures.at(0) * 100, 1, "% of its length");

  for (const auto& [product, scene] : ACTIVITIES) {
    const auto figures = measure(fmt::format("jolo-bench play {} {}", product, scene)).figures;
    fmt::print("{}\n", scene);
    // The indices follow the order in which play reports: peak memory, work, draw calls, longest
    // stall.
    row("  peak memory above the bare window", figures.at(0) - bareMemory, 60, "MB");
    row("  a frame's work before the GPU, 99th percentile", figures.at(1), 1, "ms");
    row("  draw calls, 99th percentile", figures.at(2), 30, "");
    row("  longest stall, from the launch to the way out", figures.at(3), 100, "ms");
  }
}

// Expects at least one word, which main ensures. A missing product or scene makes at() throw, and
// main turns that into a message and exit code 1.
void runScenario(const std::vector<std::string>& words) {
  const std::string& name = words.front();
  if (name == "launch") return launch();
  if (name == "wander") return wander();
  if (name == "headless") return headless();
  if (name == "play") return play(words.at(1), words.at(2));
  if (name == "burn" || name == "rest") return burn(words.at(1), name == "burn");
  throw std::invalid_argument("run it without arguments");
}

}  // namespace
}  // namespace jolo::bench

int main(int argc, char** argv) try {
  if (argc > 1) {
    // The two pointers are the ends of a range, so the vector gets one string for each argument
    // after the program's name.
    jolo::bench::runScenario({argv + 1, argv + argc});
  } else {
    jolo::bench::measureAll();
  }
} catch (const std::exception& error) {
  jolo::trace("jolo-bench: {}", error.what());
  return 1;
}
