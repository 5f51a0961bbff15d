// A journal beside the file that SQLite cannot roll back where it lies, damaged or far larger than it claims to be.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

#include "engine/device/files.h"
#include "engine/device/temp_dir.h"
#include "services/store/database.h"
#include "support/damage.h"
#include "support/holder.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;

// Where the fields of a journal's header lie, as big-endian 32-bit numbers.
constexpr std::streamoff RECORDS = 8;
constexpr std::streamoff PAGES_BEFORE = 16;
constexpr std::streamoff SECTOR_SIZE = 20;
constexpr std::streamoff PAGE_SIZE = 24;

constexpr std::uint32_t MOST = 0xFFFFFFFF;
constexpr std::uint64_t SPARSE_SIZE = std::uint64_t{1} << 30;

void setField(std::string& journal, std::streamoff at, std::uint32_t value) {
  for (int byte = 0; byte < 4; ++byte) journal[at + byte] = static_cast<char>(value >> (8 * (3 - byte)));
}

// The journal that a kill left beside a copy of a file with six scores: played back, it gives those six again.
std::string hotJournal() {
  const TempDir place;
  storeSixScores(place.path());
  leaveHotJournal(place.path() / "data.db");
  return readFile(place.path() / "data.db-journal").value();
}

// The journal of another family's file, made as the app makes its own, of a transaction that changed the tables
// first, or of a file of pages of another size.
std::string otherFilesJournal(int pageSize) {
  const TempDir place;
  {
    store::Connection other(place.path() / "data.db");
    other.run(fmt::format("PRAGMA page_size = {};", pageSize));
    other.run("CREATE TABLE hiscores (id INTEGER PRIMARY KEY, game, name, score);");
    other.run("CREATE TABLE options (id INTEGER PRIMARY KEY, key, value);");
    other.run("CREATE TABLE news (id INTEGER PRIMARY KEY, date);");
    for (int score = 100; score < 140; ++score)
      other.run("INSERT INTO hiscores (game, name, score) VALUES ('game', 'zzz', ?);", {static_cast<double>(score)});
  }
  leaveHotJournal(place.path() / "data.db", "CREATE TABLE later (a);");
  return readFile(place.path() / "data.db-journal").value();
}

constexpr const char* NOTHING = "its journal holds nothing to play back";
constexpr const char* CANNOT = "its journal cannot be played back";
constexpr const char* ROLLED_BACK = "with its journal rolled back";
constexpr const char* SAYINGS[] = {NOTHING, CANNOT, ROLLED_BACK};

struct Journal {
  const char* what;
  std::function<void(const fs::path& journal)> lay;
  const char* said = nullptr;  // where SQLite's own judgement does not decide it
};

std::function<void(const fs::path&)> withField(std::streamoff at, std::uint32_t value) {
  return [=](const fs::path& journal) {
    std::string bytes = hotJournal();
    setField(bytes, at, value);
    std::ofstream(journal, std::ios::binary) << bytes;
  };
}

const std::vector<Journal> JOURNALS = {
    {"a header that claims no page", withField(PAGES_BEFORE, 0)},
    {"a header that claims 200,000 pages", withField(PAGES_BEFORE, 200'000)},
    {"a header that claims 4,294,967,295 pages", withField(PAGES_BEFORE, MOST)},
    {"a header that claims 4,294,967,295 records", withField(RECORDS, MOST)},
    {"a sector size of 0", withField(SECTOR_SIZE, 0)},
    {"an odd sector size", withField(SECTOR_SIZE, 1000)},
    {"a huge sector size", withField(SECTOR_SIZE, 1U << 31)},
    {"a page size of 0", withField(PAGE_SIZE, 0)},
    {"an odd page size", withField(PAGE_SIZE, 1000)},
    {"a huge page size", withField(PAGE_SIZE, 1U << 31)},
    {"a cut header", [](const fs::path& journal) { std::ofstream(journal) << hotJournal().substr(0, 20); }, NOTHING},
    {"seven bytes", [](const fs::path& journal) { std::ofstream(journal) << hotJournal().substr(0, 7); }, NOTHING},
    {"the journal of another family's file",
     [](const fs::path& journal) { std::ofstream(journal, std::ios::binary) << otherFilesJournal(4096); }, CANNOT},
    {"the journal of a file of other pages",
     [](const fs::path& journal) { std::ofstream(journal, std::ios::binary) << otherFilesJournal(1024); }, CANNOT},
    {"a sparse gigabyte",
     [](const fs::path& journal) {
       std::ofstream(journal, std::ios::binary) << hotJournal();
       fs::resize_file(journal, SPARSE_SIZE);
     },
     ROLLED_BACK},
};

// What a start shows, measured in a child process, which the read-only place needs.
struct Start {
  bool ran = false;
  int scores = 0;
  double seconds = 0;
  long grewKiB = 0;  // its highest resident memory above what it had before it opened the file
  int said = -1;     // which of SAYINGS the console said, if one
};

long residentKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stol(line.substr(std::string_view(field).size()));
  return 0;
}

constexpr int CANNOT_MOUNT = 77;

// `prepare` runs in the child first, and may stop it with CANNOT_MOUNT.
Start startIn(const fs::path& documents, const std::function<bool()>& prepare) {
  int report[2];
  if (pipe(report) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    // Whatever the start throws ends this process, which must never go on to run the other tests.
    try {
      if (!prepare()) _exit(CANNOT_MOUNT);
      const long before = residentKiB("VmRSS:");
      const auto start = std::chrono::steady_clock::now();
      Start seen{.ran = true};
      testing::internal::CaptureStderr();
      Database db(documents);
      seen.scores = db.rank("game", 6, ScoreType::Time);
      seen.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      seen.grewKiB = residentKiB("VmHWM:") - before;
      const std::string console = testing::internal::GetCapturedStderr();
      for (int saying = 0; saying < static_cast<int>(std::size(SAYINGS)); ++saying)
        if (console.find(SAYINGS[saying]) != std::string::npos) seen.said = saying;
      // Without closing the database, which would wait for the holder once more.
      _exit(write(report[1], &seen, sizeof seen) == sizeof seen ? 0 : 1);
    } catch (...) {
      _exit(1);
    }
  }
  close(report[1]);
  Start seen;
  const bool told = read(report[0], &seen, sizeof seen) == sizeof seen;
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_MOUNT) return {.ran = false, .scores = -1};
  return told ? seen : Start{};
}

// The file and its journal, by size and time, and by their bytes where that costs little.
struct Snapshot {
  std::uintmax_t size;
  fs::file_time_type time;
  std::optional<std::string> bytes;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const fs::path& file) {
  constexpr std::uintmax_t MOST_COMPARED = 1 << 20;
  const std::uintmax_t size = fs::file_size(file);
  return {size, fs::last_write_time(file), size <= MOST_COMPARED ? readFile(file) : std::nullopt};
}

constexpr long MOST_GROWTH_KIB = 32 << 10;
constexpr double MOST_SECONDS = 3;

// Where nothing may be written, beside a file that another program holds, and while another copy of the app repairs
// the file: every start is quick, keeps to the app's usual memory, shows the six committed scores, and changes no
// file. The scores read as last committed whether the journal is played back or not.
TEST(DamagedJournal, NeitherStopsTheAppNorFillsItsMemory) {
  struct Place {
    const char* where;
    std::function<std::function<bool()>(const fs::path& documents)> make;
    std::vector<Journal> journals = JOURNALS;
    double wait = 0;  // seconds that a start waits for the file
  };
  const Place places[] = {
      {"a read-only place", [](const fs::path& documents) { return [=] { return seeReadOnly(documents); }; }},
      {"beside a file that another program holds",
       [](const fs::path& documents) {
         auto holder = std::make_shared<Holder>([=] { return Holder::lockLikeSqlite(documents / "data.db"); });
         return [holder] { return holder->holds(); };
       },
       JOURNALS, 1},
      // It holds the file as it reads what it can rescue, and the lock of the repair.
      {"while another copy of the app repairs the file",
       [](const fs::path& documents) {
         auto holder = std::make_shared<Holder>([=] {
           return Holder::lockLikeTheApp(documents / "data.db.lock") && Holder::lockLikeSqlite(documents / "data.db");
         });
         return [holder] { return holder->holds(); };
       },
       JOURNALS, 1},
  };
  for (const Place& place : places) {
    for (const Journal& journal : place.journals) {
      const TempDir documents;
      const fs::path file = documents.path() / "data.db";
      storeSixScores(documents.path());
      journal.lay(documents.path() / "data.db-journal");
      std::ofstream(documents.path() / "data.db.lock").close();
      std::function<bool()> prepare = place.make(documents.path());
      const Snapshot before[] = {snapshot(file), snapshot(documents.path() / "data.db-journal")};
      const Start start = startIn(documents.path(), prepare);
      if (start.scores == -1) {
        std::cout << place.where << ": no read-only place can be made here\n";
        break;
      }
      const std::string what = fmt::format("{}, {}", journal.what, place.where);
      EXPECT_TRUE(start.ran) << what << ": the start ended early";
      EXPECT_EQ(start.scores, 6) << what;
      EXPECT_LT(start.seconds, place.wait + MOST_SECONDS) << what;
      EXPECT_LT(start.grewKiB, MOST_GROWTH_KIB) << what;
      if (journal.said) {
        EXPECT_STREQ(start.said >= 0 ? SAYINGS[start.said] : "nothing", journal.said) << what;
      }
      const Snapshot after[] = {snapshot(file), snapshot(documents.path() / "data.db-journal")};
      EXPECT_TRUE(before[0] == after[0] && before[1] == after[1]) << what << ": a file changed";
    }
  }
}

}  // namespace
}  // namespace jolo
