// The simulator on a documents folder whose file locks behave as those of a home folder on a network share.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>

#include "base/text.h"
#include "engine/audio/wav_writer.h"
#include "engine/device/files.h"
#include "engine/device/temp_dir.h"
#include "services/store/database.h"
#include "support/damage.h"
#include "support/lock_names.h"
#include "support/process.h"
#include "support/tones.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view CANNOT_LOCK = "cannot lock files";
constexpr std::string_view STUDIO = "wait 4000\nscene _animals.voice.animals_voice_scene\nwait 30000\n";

// Locks as Linux's NFS client gives them, or none at all.
enum class Locks { Share, None };

struct SimRun {
  std::string console;
  std::chrono::milliseconds took{};
};

// The simulator, running the script on `documents`, with a microphone that hears a tone. `preload` comes on top of
// the stand-in for the share's locks.
class Sim {
 public:
  Sim(const fs::path& documents, Locks locks, std::string_view script, std::vector<std::string> environment = {},
      std::string_view preload = "") {
    const fs::path file = place_.path() / "script";
    std::ofstream(file) << script;
    const fs::path microphone = place_.path() / "tone.wav";
    std::vector<float> tone;
    for (size_t i = 0; i < Microphone::SAMPLE_RATE; ++i) tone.push_back(toneSample(440, i));
    WavWriter(microphone, Microphone::SAMPLE_RATE, 1).write(tone);
    // The sanitizers' runtime has to come first among the libraries, and does not.
    std::string sanitizers = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (const char* given = std::getenv("ASAN_OPTIONS")) sanitizers += std::string(":") + given;
    environment.push_back(std::string("LD_PRELOAD=") + JOLO_NFS_LOCKS + " " + std::string(preload));
    environment.push_back(sanitizers);
    environment.push_back(std::string("JOLO_TEST_LOCKS=") + (locks == Locks::None ? "none" : "share"));
    process_.emplace(std::vector<std::string>{"sh", "-c", "exec \"$0\" \"$@\" 2>&1", JOLO_SIM_PROGRAM, "--seed", "3",
                                              "--documents", documents, "--mic", microphone, "--script", file},
                     environment);
  }

  // Its console and answers up to the first line that holds `part`, which is the last one.
  std::string readUntil(std::string_view part) {
    std::string read;
    while (const auto line = process_->readLine()) {
      read += *line + '\n';
      if (line->find(part) != std::string::npos) break;
    }
    return read;
  }

  SimRun finish() {
    SimRun run{process_->readAll()};
    EXPECT_EQ(process_->wait(), 0) << run.console;
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    return run;
  }

 private:
  const TempDir place_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::optional<Process> process_;
};

SimRun simulate(const fs::path& documents, Locks locks, std::string_view script) {
  return Sim(documents, locks, script).finish();
}

size_t count(const std::string& text, std::string_view part) {
  return split(text, part).size() - 1;
}

std::vector<std::string> takesIn(const fs::path& documents) {
  std::vector<std::string> takes;
  for (const auto& entry : fs::directory_iterator(documents)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with("animals_voice_")) continue;
    takes.push_back(name);
    EXPECT_GT(entry.file_size(), 44U) << name;  // more than a header
  }
  return takes;
}

struct Take {
  ino_t file = 0;
  std::optional<std::string> bytes;
  bool operator==(const Take&) const = default;
};

// Each take by its name, as it lies on the disk.
std::map<std::string, Take> takesOn(const fs::path& documents) {
  std::map<std::string, Take> takes;
  for (const std::string& name : takesIn(documents)) {
    struct stat status {};
    stat((documents / name).c_str(), &status);
    takes[name] = {status.st_ino, readFile(documents / name)};
  }
  return takes;
}

// The studio's four takes of the first level.
TEST(NetworkShare, EveryTakeIsKept) {
  for (const Locks locks : {Locks::Share, Locks::None}) {
    const TempDir documents;
    const SimRun run = simulate(documents.path(), locks, STUDIO);
    const std::vector<std::string> takes = takesIn(documents.path());
    EXPECT_EQ(takes.size(), 4U) << run.console;
    EXPECT_THAT(takes, testing::Each(Not(HasSubstr(".part"))));
    EXPECT_THAT(run.console, Not(HasSubstr("could not write")));
    EXPECT_EQ(count(run.console, CANNOT_LOCK), locks == Locks::None ? 1U : 0U) << run.console;
  }
}

// A second copy of the app starts just as the first one gives a take its name. On a share, closing any descriptor
// of the take would have let go of its lock, and the second copy would take the take for one that a kill cut off.
TEST(NetworkShare, ATakeIsKeptFromACopyThatStartsAsItGetsItsName) {
  const TempDir documents;
  const TempDir signals;
  const fs::path go = signals.path() / "go";
  Sim recording(documents.path(), Locks::Share, STUDIO, {"JOLO_TEST_HOLD_RENAME=" + go.string()}, JOLO_HELD_RENAME);
  const std::string before = recording.readUntil("holding the rename");
  ASSERT_THAT(before, HasSubstr("holding the rename")) << before;
  const SimRun starting = simulate(documents.path(), Locks::Share, "wait 100\n");
  std::ofstream(go).close();
  const SimRun run = recording.finish();

  EXPECT_THAT(starting.console, Not(HasSubstr("cut off")));
  EXPECT_THAT(run.console, Not(HasSubstr("could not write")));
  EXPECT_EQ(takesIn(documents.path()).size(), 4U) << before << run.console;
}

// A share that reports a write only once it is synced, and then reports it lost: no take reaches the disk, so every
// earlier take of the child's stays as it was, and the console says why.
TEST(NetworkShare, ATakeThatDoesNotReachTheDiskLeavesTheEarlierOne) {
  const TempDir documents;
  simulate(documents.path(), Locks::Share, STUDIO);
  const std::map<std::string, Take> earlier = takesOn(documents.path());
  ASSERT_EQ(earlier.size(), 4U);

  const SimRun run = Sim(documents.path(), Locks::Share, STUDIO, {}, JOLO_FAILED_SYNC).finish();
  EXPECT_TRUE(takesOn(documents.path()) == earlier) << run.console;
  EXPECT_EQ(count(run.console, ".part did not reach the disk: Input/output error"), 4U) << run.console;
  EXPECT_EQ(count(run.console, "could not write the recording"), 4U) << run.console;
}

// A file system that cannot keep a file's mode, as FAT and some SMB shares: every take is kept, and the console says
// so once.
TEST(NetworkShare, ATakeIsKeptWhereTheModeCannotBeSet) {
  const TempDir documents;
  const SimRun run = Sim(documents.path(), Locks::Share, STUDIO, {}, JOLO_REFUSED_MODE).finish();
  EXPECT_EQ(takesIn(documents.path()).size(), 4U) << run.console;
  EXPECT_EQ(count(run.console, "cannot make a take readable by its owner only"), 1U) << run.console;
  EXPECT_THAT(run.console, Not(HasSubstr("could not write")));
}

// A damaged file is repaired at once, as no other copy of the app can be repairing it: the start takes no longer than
// one on a sound file, far from the 3 s that a copy waits for another's repair.
TEST(NetworkShare, ADamagedFileIsRepairedAtOnce) {
  constexpr std::chrono::milliseconds MOST_REPAIR_TIME{1500};
  for (const Locks locks : {Locks::Share, Locks::None}) {
    const TempDir sound;
    storeSixScores(sound.path());
    const SimRun usual = simulate(sound.path(), locks, "wait 100\n");

    const TempDir documents;
    storeSixScores(documents.path());
    spoilTag(documents.path() / "data.db");
    const SimRun run = simulate(documents.path(), locks, "wait 100\n");
    EXPECT_THAT(run.console, Not(HasSubstr("another copy")));
    EXPECT_THAT(run.console, Not(HasSubstr("lost")));
    EXPECT_EQ(count(run.console, CANNOT_LOCK), locks == Locks::None ? 1U : 0U) << run.console;
    EXPECT_TRUE(fs::exists(documents.path() / "data.db.corrupt")) << run.console;
    EXPECT_LT(run.took - usual.took, MOST_REPAIR_TIME) << run.took.count() << " ms against " << usual.took.count();
    Database db(documents.path());
    EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6);
    EXPECT_EQ(db.getOption("lang"), "fr");
  }
}

// Two copies started together on a damaged file, whatever has the names of the repair lock and whether the share keeps
// locks or not: every old score is in the file afterwards.
TEST(NetworkShare, TwoCopiesStartedTogetherKeepEveryOldScore) {
  constexpr int USUAL_TRIALS = 2;
  for (const Locks locks : {Locks::Share, Locks::None}) {
    for (const LockNameTaken& setUp : everyRaceSetUp()) {
      for (int trial = 0; trial < raceTrials(USUAL_TRIALS); ++trial) {
        const TempDir documents;
        const TempDir outside;
        prepareRace(setUp, documents.path(), outside.path());
        Sim first(documents.path(), locks, "wait 100\n");
        Sim second(documents.path(), locks, "wait 100\n");
        const std::string consoles = first.finish().console + second.finish().console;

        const std::string what =
            fmt::format("{}, {}, trial {}", setUp.what, locks == Locks::None ? "no locks" : "a share", trial);
        Database db(documents.path());
        EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6) << what << "\n" << consoles;
        EXPECT_EQ(db.getOption("lang"), "fr") << what;
        EXPECT_TRUE(fs::is_empty(outside.path())) << what;
      }
    }
  }
}

}  // namespace
}  // namespace jolo
