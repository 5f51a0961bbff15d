/*
 * Builds the tables of set-ups for the lock names, each a label and a function that puts something
 * in the way beside "data.db". The tables grow out of one another: seven that take the first name,
 * eleven with the hard links, the file with content and the full set of names, and twelve with an
 * empty set-up in front. Each is built once, on first use. prepareRace makes the damaged file and
 * then applies one set-up to it.
 */
#include "support/lock_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/damage.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;

constexpr int LOCK_NAMES = 10;  // as many as the app tries

// The first name bears no number: 1 gives "data.db.lock", 2 gives "data.db.lock2" and 10 gives
// "data.db.lock10".
fs::path lockName(const fs::path& documents, int n) {
  return documents / ("data.db.lock" + (n > 1 ? std::to_string(n) : ""));
}

std::vector<LockNameTaken> first() {
  // Fits a function of the lock's name to the signature of `take`, which is given the folder
  // instead.
  const auto onFirst = [](auto take) {
    return [take](const fs::path& documents, const fs::path& outside) { take(lockName(documents, 1), outside); };
  };
  return {
      {"a folder", onFirst([](const fs::path& name, const fs::path&) { fs::create_directory(name); })},
      {"a FIFO", onFirst([](const fs::path& name, const fs::path&) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); })},
      {"a link into a missing folder", onFirst([](const fs::path& name, const fs::path&) {
         // The folder "gone" is not made here, so the link exists but nothing can be created
         // through it.
         fs::create_symlink(name.parent_path() / "gone" / "lock", name);
       })},
      {"a link into a folder elsewhere",
       onFirst([](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside / "lock", name); })},
      {"a link to a folder",
       onFirst([](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside, name); })},
      {"a link loop", onFirst([](const fs::path& name, const fs::path&) { fs::create_symlink(name, name); })},
      {"a link to the damaged file", onFirst([](const fs::path& name, const fs::path&) {
         fs::create_symlink(name.parent_path() / "data.db", name);
       })},
  };
}

std::vector<LockNameTaken> all() {
  std::vector<LockNameTaken> taken = first();
  taken.push_back({"a hard link to the damaged file", [](const fs::path& documents, const fs::path&) {
                     // Unlike the symbolic link above, this name is the database file itself, and
                     // no link shows when it is opened.
                     fs::create_hard_link(documents / "data.db", lockName(documents, 1));
                   }});
  taken.push_back({"a folder, and a hard link to the damaged file on the second name",
                   [](const fs::path& documents, const fs::path&) {
                     fs::create_directory(lockName(documents, 1));
                     fs::create_hard_link(documents / "data.db", lockName(documents, 2));
                   }});
  taken.push_back({"a file that holds something", [](const fs::path& documents, const fs::path&) {
                     std::ofstream(lockName(documents, 1)) << "a grown-up's notes";
                   }});
  taken.push_back({"every name", [](const fs::path& documents, const fs::path&) {
                     for (int n = 1; n <= LOCK_NAMES; ++n) fs::create_directory(lockName(documents, n));
                   }});
  return taken;
}

}  // namespace

const std::vector<LockNameTaken>& firstLockNameTaken() {
  // The table lives until the program ends, so callers may keep the reference.
  static const std::vector<LockNameTaken> taken = first();
  return taken;
}

const std::vector<LockNameTaken>& lockNamesTaken() {
  static const std::vector<LockNameTaken> taken = all();
  return taken;
}

const std::vector<LockNameTaken>& everyRaceSetUp() {
  static const std::vector<LockNameTaken> setUps = [] {
    std::vector<LockNameTaken> every = lockNamesTaken();
    every.insert(every.begin(), {"nothing in the way", [](const fs::path&, const fs::path&) {}});
    return every;
  }();
  return setUps;
}

int raceTrials(int usual) {
  const char* asked = std::getenv("JOLO_REPAIR_TRIALS");
  // A variable that is set wins over `usual`, and text that does not begin with a number counts as
  // 0.
  return asked ? std::atoi(asked) : usual;
}

void prepareRace(const LockNameTaken& setUp, const fs::path& documents, const fs::path& outside) {
  storeSixScores(documents);
  spoilTag(documents / "data.db");
  // Comes last, because a hard link can only be made to a "data.db" that is already there.
  setUp.take(documents, outside);
}

}  // namespace jolo
