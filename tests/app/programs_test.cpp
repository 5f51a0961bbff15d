// Runs the two programs themselves.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "base/text.h"
#include "engine/device/files.h"
#include "engine/device/temp_dir.h"
#include "engine/display/texture.h"
#include "services/store/database.h"
#include "support/process.h"

namespace jolo {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

TEST(SimProgram, AnswersEachCommandWithALineOfJson) {
  const TempDir dir;
  const std::string script = dir.path() / "script";
  // The space in the name shows that a path in a script may hold one.
  const std::string picture = dir.path() / "a picture.png";
  std::ofstream(script) << "wait 4000\ndown 1 800 700\nup 1 800 700\nwait 6000\ntree\nshot " << picture << "\n";
  const auto run = [&] {
    Process sim({JOLO_SIM_PROGRAM, "--seed", "7", "--model", "iPad", "--screen", "1024x768", "--script", script,
                 "--audio-out", dir.path() / "mix.wav"});
    // The output is read to its end before the wait, so that the program cannot stall on a full
    // pipe while the test waits for its exit.
    const std::string answers = sim.readAll();
    EXPECT_EQ(sim.wait(), 0);
    return answers;
  };
  const std::string answers = run();
  // The second run uses the same paths, so the picture and the mix checked below are those that it
  // left behind.
  EXPECT_EQ(run(), answers) << "a seed replays a run";

  const auto lines = split(answers, "\n");
  ASSERT_EQ(lines.size(), 7U);
  // The whole answer is compared, so an additional event or key fails too. Its time is still 4000,
  // the length of the first wait: a touch takes no time of its own.
  EXPECT_EQ(json::parse(lines[2]), R"({"time": 4000, "scene": "scenes.LessonScene", "events":
      [{"time": 4000, "type": "sound", "name": "audio/sfx/m4a/clickord1.m4a", "channel": 2}]})"_json);
  EXPECT_THAT(json::parse(lines[4])["objects"],
              testing::Contains(R"({"kind": "image", "name": "images/pause_button_off.png",
      "box": [13, 13, 98, 98], "alpha": 1, "tint": [1, 1, 1]})"_json));
  EXPECT_EQ(Bitmap::load(picture).value().width, 1024);
  // The two waits make 4000 + 6000 ms, so 10 s of 44100 frames at 4 bytes each give 1764000 bytes.
  // The margin of 100 leaves room for the header.
  EXPECT_NEAR(static_cast<double>(std::filesystem::file_size(dir.path() / "mix.wav")), 10 * 44100 * 4, 100);
}

// Names of takes that a kill cut off, on what is no take: a start neither waits on a FIFO nor deletes any of them.
TEST(SimProgram, StartsWhateverHasTheNameOfATake) {
  const TempDir documents;
  const auto place = [&](const char* name) { return documents.path() / name; };
  // Opening a FIFO to read blocks until somebody writes to it, and here nobody does.
  ASSERT_EQ(mkfifo(place("animals_voice_cat1.part").c_str(), 0600), 0);
  std::filesystem::create_directory(place("animals_voice_cow1.part"));
  // The counterpart to the other two: this plain file has to be gone at the end, which shows that
  // the start did clear leftovers and spared the FIFO and the folder for what they are.
  std::ofstream(place("animals_voice_dog1.part")) << "RIFF";
  const std::string script = place("script");
  std::ofstream(script) << "wait 100\n";
  constexpr const char* PATIENCE = "20";  // seconds; a start takes well under one
  // A start that hangs is ended by timeout, whose own status of 124 then fails the check of the
  // exit status.
  Process sim({"timeout", PATIENCE, JOLO_SIM_PROGRAM, "--documents", documents.path(), "--script", script});
  EXPECT_EQ(split(sim.readAll(), "\n").size(), 2U);  // the answers to the start and to the wait
  EXPECT_EQ(sim.wait(), 0);
  EXPECT_TRUE(std::filesystem::is_fifo(place("animals_voice_cat1.part")));
  EXPECT_TRUE(std::filesystem::is_directory(place("animals_voice_cow1.part")));
  EXPECT_FALSE(std::filesystem::exists(place("animals_voice_dog1.part")));
}

TEST(Programs, RefuseWhatIsWrongWithOneLine) {
  const std::pair<const char*, int> cases[] = {
      {JOLO_PROGRAM " --size big", 2},
      {JOLO_PROGRAM " --colour", 2},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere " JOLO_PROGRAM, 1},
      {JOLO_SIM_PROGRAM " --product JX --script -", 2},
      {JOLO_SIM_PROGRAM " --switch NOPE --script -", 2},
      {"echo 'wait soon' | " JOLO_SIM_PROGRAM " --script -", 2},
  };
  for (const auto& [command, status] : cases) {
    Process shell({"sh", "-c", std::string(command) + " 2>&1"});
    // The message has to be the last line of the output, though other lines may come before it. In
    // the case with a pipe, the shell's status is that of the simulator and not of echo.
    EXPECT_THAT(shell.readAll(), testing::ContainsRegex("(^|\n)jolo(-sim)?: [^\n]+\n$")) << command;
    EXPECT_EQ(shell.wait(), status) << command;
  }
}

// Muting the music is stored, which shows that real clicks have reached the settings screen.
TEST(AppProgram, TakesRealClicksInARealWindow) {
  Process desktop({"Xvfb", "-displayfd", "1", "-screen", "0", "960x640x24", "-nolisten", "tcp", "-noreset"});
  // Xvfb picks a free display and writes its number once it takes connections, so this read also
  // waits for the server to be ready.
  const std::string display = "DISPLAY=:" + desktop.readLine().value();
  const TempDir documents;
  Process app({JOLO_PROGRAM, "--documents", documents.path()}, {display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"});

  // The settings button, and where the mute button is on the screen that it opens.
  const auto muted = [&] {
    return std::filesystem::exists(documents.path() / "data.db") && Database(documents.path()).getOption("music_muted");
  };
  // The first clicks may come before the window is there, so the pair is repeated until the option
  // is stored. The sleeps add up to 1.5 s an attempt, or about 90 s for all 60.
  for (int attempt = 0; attempt < 60 && !muted(); ++attempt) {
    Process({"xdotool", "mousemove", "60", "580", "click", "1", "sleep", "1", "mousemove", "62", "146", "click", "1",
             "sleep", "0.5"},
            {display})
        .wait();
  }
  EXPECT_TRUE(muted());
  // Status 0 means that the app caught the signal and left in its own way; a process that the
  // signal kills does not exit with 0.
  app.signal(SIGTERM);
  EXPECT_EQ(app.wait(), 0);
}

}  // namespace
}  // namespace jolo
