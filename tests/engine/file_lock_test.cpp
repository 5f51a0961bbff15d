#include "engine/device/file_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/device/temp_dir.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;

// Whether a process other than this one finds a write lock on the whole of the file, as SQLite's own are.
bool lockedForOthers(const fs::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    const int descriptor = open(file.c_str(), O_RDWR);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    _exit(descriptor >= 0 && fcntl(descriptor, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where only a lock file may be taken, a file that holds anything, or has another name, is never opened: closing it
// would let go of this process's other locks on that file.
TEST(FileLock, OnlyAnEmptyFileWithOneNameIsALockFile) {
  const TempDir folder;
  const fs::path database = folder.path() / "data.db";
  std::ofstream(database) << "pages";
  const int holding = open(database.c_str(), O_RDWR);
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  ASSERT_EQ(fcntl(holding, F_SETLK, &whole), 0);

  fs::create_hard_link(database, folder.path() / "another name");
  std::ofstream(folder.path() / "notes") << "a grown-up's notes";
  std::ofstream(folder.path() / "empty").close();
  fs::create_hard_link(folder.path() / "empty", folder.path() / "empty twice");
  const std::pair<const char*, FileLock::State> names[] = {
      {"another name", FileLock::State::NotAFile},
      {"notes", FileLock::State::NotAFile},
      {"empty twice", FileLock::State::NotAFile},
      {"new", FileLock::State::Held},
  };
  for (const auto& [name, state] : names) {
    const FileLock lock = FileLock::tryTake(folder.path() / name, true, FileLock::Only::EmptyFile);
    EXPECT_EQ(lock.state(), state) << name;
    EXPECT_EQ(lock.error(), "") << name;
  }
  EXPECT_TRUE(lockedForOthers(database)) << "the other name let go of the database's lock";
  EXPECT_EQ(FileLock::tryTake(folder.path() / "notes").state(), FileLock::State::Held) << "any file, by default";
  close(holding);
}

// Too many open files pass once others are closed: the lock fails, says why, and is waited for as a held one is.
TEST(FileLock, AFailureThatPassesIsWaitedForAndSaid) {
  constexpr Millis PATIENCE = 300;
  const TempDir folder;
  const pid_t child = fork();
  if (child == 0) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = 0;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(2);
    const auto start = std::chrono::steady_clock::now();
    const FileLock lock = FileLock::take(folder.path() / "data.db.lock", PATIENCE, true, FileLock::Only::EmptyFile);
    const bool waited = std::chrono::steady_clock::now() - start >= std::chrono::duration<Millis, std::milli>(PATIENCE);
    _exit(lock.state() == FileLock::State::Failing && waited && lock.error() == "Too many open files" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(fs::exists(folder.path() / "data.db.lock"));
}

}  // namespace
}  // namespace jolo
