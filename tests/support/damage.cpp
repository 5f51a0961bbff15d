/*
 * Brings about broken files and failing writes for the database tests. Pages are spoiled by
 * writing raw bytes at an offset that SQLite's own schema gives, and a hot journal is left by a
 * child process that ends inside a transaction. seeReadOnly and FullDisk change the process that
 * calls them, which is why holdsWhereReadOnly forks before it mounts.
 */
#include "support/damage.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "services/store/database.h"

namespace jolo {
namespace fs = std::filesystem;

// Pages count from 1, so root page 3 starts at 2 * 4096 = 8192. This holds only for a database
// with pages of 4096 bytes. A table that does not exist throws.
std::streamoff rootPage(const fs::path& file, const char* table) {
  constexpr int PAGE_SIZE = 4096;
  const auto rows = store::Connection(file).run("SELECT rootpage FROM sqlite_schema WHERE name = ?;", {table});
  return (std::stoi(rows.value().at(0).at(0)) - 1) * PAGE_SIZE;
}

void storeSixScores(const fs::path& folder) {
  Database db(folder);
  for (int score = 1; score <= 6; ++score) db.submit("game", "aaa", score);
  db.setOption("lang", "fr");
}

void spoilPage(const fs::path& file, const char* table) {
  const std::streamoff page = rootPage(file, table);
  // Opening for both reading and writing keeps the rest of the file; for writing alone it would be
  // emptied. The 100 bytes cover the page's header, without which SQLite cannot read its rows.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(page) << std::string(100, '\xA5');
}

void spoilTag(const fs::path& file) {
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(16, '\xA5');
}

void leaveHotJournal(const fs::path& file, const char* first) {
  const pid_t child = fork();
  if (child == 0) {
    // Opened after the fork, as an SQLite connection must not be carried into a child.
    store::Connection connection(file);
    // With room for one page, changed pages reach the file before the transaction ends.
    const bool changed = connection.run("PRAGMA cache_size = 1;") && connection.run("BEGIN;") &&
                         (!first || connection.run(first)) && connection.run("DELETE FROM hiscores;") &&
                         connection.run(
                             "INSERT INTO options (key, value) SELECT 'filler', randomblob(3000) FROM "
                             "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                             "SELECT i FROM n);");
    // Ends without destructors, so the connection is never closed and nothing rolls the
    // transaction back or removes the journal.
    _exit(changed ? 0 : 1);
  }
  waitpid(child, nullptr, 0);
}

bool seeReadOnly(const fs::path& folder) {
  // Making a mount namespace alone takes privilege; with a user namespace of its own, an ordinary
  // process may be allowed it too.
  if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The order matters: private first, so that no mount spreads to the rest of the system, then the
  // folder bound onto itself, since only a mount point can be remounted read-only.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

std::optional<bool> holdsWhereReadOnly(const fs::path& folder, const std::function<bool()>& check) {
  constexpr int HELD = 0;
  constexpr int CANNOT_MOUNT = 77;
  const pid_t child = fork();
  if (child == 0) {
    if (!seeReadOnly(folder)) _exit(CANNOT_MOUNT);
    _exit(check() ? HELD : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A check that crashes has no exit status, so it counts as not held, rather than as a place that
  // cannot be made.
  if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_MOUNT) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == HELD;
}

FullDisk::FullDisk() {
  // A write past the limit raises this signal, which would kill the process. Ignored, it lets the
  // write fail with an error instead. It stays ignored after the destructor.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &usual_);
  // Lowers the soft limit alone: a process without privilege could not raise the hard one again.
  const rlimit none{.rlim_cur = 0, .rlim_max = usual_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &usual_);
}

}  // namespace jolo
