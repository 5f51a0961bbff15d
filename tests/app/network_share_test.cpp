// The simulator on a documents folder whose file locks behave as those of a home folder on a network share.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "base/text.h"
#include "engine/audio/wav_writer.h"
#include "engine/device/temp_dir.h"
#include "services/store/database.h"
#include "support/damage.h"
#include "support/process.h"
#include "support/tones.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view CANNOT_LOCK = "cannot lock files";

// Locks as Linux's NFS client gives them, or none at all.
enum class Locks { Share, None };

struct SimRun {
  std::string console;
  std::chrono::milliseconds took{};
};

// The simulator, with the script, on `documents`. The sanitizers' runtime has to come first among the libraries, and
// does not.
SimRun simulate(const fs::path& documents, Locks locks, std::string_view script) {
  const TempDir place;
  const fs::path file = place.path() / "script";
  std::ofstream(file) << script;
  const fs::path microphone = place.path() / "tone.wav";
  std::vector<float> tone;
  for (size_t i = 0; i < Microphone::SAMPLE_RATE; ++i) tone.push_back(toneSample(440, i));
  WavWriter(microphone, Microphone::SAMPLE_RATE, 1).write(tone);
  std::string sanitizers = "ASAN_OPTIONS=verify_asan_link_order=0";
  if (const char* given = std::getenv("ASAN_OPTIONS")) sanitizers += std::string(":") + given;

  const auto start = std::chrono::steady_clock::now();
  Process sim({"sh", "-c", "exec \"$0\" \"$@\" 2>&1", JOLO_SIM_PROGRAM, "--seed", "3", "--documents", documents,
               "--mic", microphone, "--script", file},
              {std::string("LD_PRELOAD=") + JOLO_NFS_LOCKS, sanitizers,
               std::string("JOLO_TEST_LOCKS=") + (locks == Locks::None ? "none" : "share")});
  SimRun run{sim.readAll()};
  EXPECT_EQ(sim.wait(), 0) << run.console;
  run.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return run;
}

size_t count(const std::string& text, std::string_view part) {
  return split(text, part).size() - 1;
}

// The studio's four takes of the first level.
TEST(NetworkShare, EveryTakeIsKept) {
  for (const Locks locks : {Locks::Share, Locks::None}) {
    const TempDir documents;
    const SimRun run =
        simulate(documents.path(), locks, "wait 4000\nscene _animals.voice.animals_voice_scene\nwait 30000\n");
    std::vector<std::string> takes;
    for (const auto& entry : fs::directory_iterator(documents.path())) {
      const std::string name = entry.path().filename();
      if (!name.starts_with("animals_voice_")) continue;
      takes.push_back(name);
      EXPECT_GT(entry.file_size(), 44U) << name;  // more than a header
    }
    EXPECT_EQ(takes.size(), 4U) << run.console;
    EXPECT_THAT(takes, testing::Each(Not(HasSubstr(".part"))));
    EXPECT_THAT(run.console, Not(HasSubstr("could not write")));
    EXPECT_EQ(count(run.console, CANNOT_LOCK), locks == Locks::None ? 1U : 0U) << run.console;
  }
}

// A damaged file is repaired at once, as no other copy of the app can be repairing it.
TEST(NetworkShare, ADamagedFileIsRepairedAtOnce) {
  for (const Locks locks : {Locks::Share, Locks::None}) {
    const TempDir documents;
    storeSixScores(documents.path());
    spoilTag(documents.path() / "data.db");
    const SimRun run = simulate(documents.path(), locks, "wait 100\n");
    EXPECT_THAT(run.console, Not(HasSubstr("another copy")));
    EXPECT_THAT(run.console, Not(HasSubstr("lost")));
    EXPECT_EQ(count(run.console, CANNOT_LOCK), locks == Locks::None ? 1U : 0U) << run.console;
    EXPECT_TRUE(fs::exists(documents.path() / "data.db.corrupt")) << run.console;
    Database db(documents.path());
    EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6);
    EXPECT_EQ(db.getOption("lang"), "fr");
    std::cerr << "the start took " << run.took.count() << " ms\n";
  }
}

}  // namespace
}  // namespace jolo
