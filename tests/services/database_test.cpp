#include "services/store/database.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "base/text.h"
#include "engine/device/files.h"
#include "engine/device/temp_dir.h"
#include "support/damage.h"
#include "support/holder.h"
#include "support/lock_names.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct DatabaseTest : testing::Test {
  const TempDir folder;
  const fs::path documents = folder.path();
  const fs::path file = documents / "data.db";
};

// Statements ending in "; ", one at a time.
void runSql(const fs::path& file, const char* sql) {
  store::Connection connection(file);
  for (const std::string& statement : split(sql, "; ")) ASSERT_TRUE(connection.run(statement)) << statement;
}

TEST_F(DatabaseTest, ScoresAndRanksSurviveARestart) {
  for (const double score : {15.0, 12.0, 100.0, 2.5}) Database(documents).submit("it's", "aaa", score);
  Database db(documents);
  db.submit("other", "aaa", 1);

  EXPECT_THAT(db.top("it's", 2, true), ElementsAre(Hiscore{"aaa", 100}, Hiscore{"aaa", 15}));
  EXPECT_THAT(db.top("it's", 2, false), ElementsAre(Hiscore{"aaa", 2.5}, Hiscore{"aaa", 12}));
  EXPECT_EQ(db.rank("it's", 12, ScoreType::Time), 2);
  EXPECT_EQ(db.rank("it's", 12, ScoreType::Score), 3);
  db.submit("it's", "aaa", 100);
  EXPECT_EQ(db.rank("it's", 100, ScoreType::Percent), 2) << "an equal score ranks after the older one";

  db.setOption("kept", "yes");
  db.resetScores();
  EXPECT_TRUE(db.top("other", 5, true).empty());
  EXPECT_EQ(db.getOption("kept"), "yes");
}

TEST_F(DatabaseTest, OptionsAreTextsAndNonsenseIsAbsent) {
  Database db(documents);
  EXPECT_EQ(db.getOption("key"), std::nullopt);
  db.setOption("key", 0.6F);
  EXPECT_EQ(Database(documents).getOption("key"), "0.6");
  for (const char* nonsense : {"abc", "7", "-1", "nan", ""}) {
    db.setOption("key", nonsense);
    EXPECT_EQ(db.getNumber("key", 0, 1), std::nullopt) << nonsense;
    EXPECT_EQ(db.getChoice("key", {"simplified", "traditional"}), std::nullopt);
  }
  db.setOption(option::MENU_VISITS, "many");
  EXPECT_EQ(db.incrementMenuVisitCount(), 1);
  EXPECT_EQ(db.incrementMenuVisitCount(), 2);

  db.viewNewsflash("'; DROP TABLE news;");
  EXPECT_TRUE(db.newsflashHasBeenViewed("'; DROP TABLE news;"));
  EXPECT_FALSE(db.newsflashHasBeenViewed("today"));
}

TEST_F(DatabaseTest, AChangeThatCannotBeStoredIsKeptForTheRun) {
  Database db(documents);
  db.setOption(option::MUSIC_MUTED, "true");
  db.submit("game", "aaa", 9000);
  const auto stored = readFile(file);
  {
    const FullDisk full;
    db.submit("game", "aaa", 11780);
    db.setOption(option::MUSIC_MUTED, "false");
  }
  EXPECT_THAT(db.top("game", 5, false), ElementsAre(Hiscore{"aaa", 9000}, Hiscore{"aaa", 11780}));
  EXPECT_EQ(db.rank("game", 11780, ScoreType::Time), 2);
  EXPECT_EQ(db.getOption(option::MUSIC_MUTED), "false");
  db.setOption("lang", "fr");
  EXPECT_EQ(db.getOption("lang"), "fr");
  EXPECT_TRUE(readFile(file) == stored) << "the file is left as it was";

  // A refusal that comes from inside the file is kept for the run the same way.
  Database other(documents);
  ASSERT_TRUE(store::Connection(file).run(
      "CREATE TRIGGER refuse BEFORE INSERT ON options BEGIN SELECT RAISE(ABORT, 'no'); END;"));
  other.setOption("lang", "it");
  EXPECT_EQ(other.getOption("lang"), "it");
}

TEST_F(DatabaseTest, ScoresThatNoGameCanGiveAreLeftOut) {
  Database(documents).submit("game", "aaa", 12);
  ASSERT_TRUE(store::Connection(file).run(
      "INSERT INTO hiscores (game, name, score) VALUES ('game', 'aaa', 'quick'), ('game', 'aaa', NULL), "
      "('game', 'aaa', 1e999), ('game', 'aaa', -1e999), ('game', 'aaa', X'00'), ('game', 'aaa', 1e308), "
      "('game', 'aaa', -9223372036854775808), ('game', 'aaa', 9223372036854775807);"));
  Database db(documents);
  for (const bool descending : {true, false})
    EXPECT_THAT(db.top("game", 5, descending), ElementsAre(Hiscore{"aaa", 12}));
  for (const ScoreType type : {ScoreType::Time, ScoreType::Score, ScoreType::Percent}) {
    EXPECT_EQ(db.rank("game", 12, type), 1);
  }

  // Points may go below zero, and a time never does.
  ASSERT_TRUE(store::Connection(file).run("INSERT INTO hiscores (game, name, score) VALUES ('game', 'aaa', -5);"));
  EXPECT_THAT(db.top("game", 5, false), ElementsAre(Hiscore{"aaa", 12}));
  EXPECT_EQ(db.rank("game", 12, ScoreType::Time), 1);
  EXPECT_THAT(db.top("game", 5, true), ElementsAre(Hiscore{"aaa", 12}, Hiscore{"aaa", -5}));
}

// Six scores and a French interface, and then something happens to the file.
struct OddFile {
  const char* what;
  std::function<void(const fs::path& file)> spoil;
  bool keepsScores = true;
  bool keepsOptions = true;
};

TEST_F(DatabaseTest, WhatCanBeReadOfAnOddFileIsKept) {
  constexpr int WRITE_VERSION = 18;  // a format newer than SQLite's makes a file read-only, even for root
  const OddFile cases[] = {
      {"a damaged options table", [](const fs::path& file) { spoilPage(file, "options"); }, true, false},
      {"a damaged scores table", [](const fs::path& file) { spoilPage(file, "hiscores"); }, false, true},
      {"a read-only file", [](const fs::path& file) { std::fstream(file).seekp(WRITE_VERSION) << '\x09'; }},
      {"news without a date",
       [](const fs::path& file) { runSql(file, "DROP TABLE news; CREATE TABLE news (id INTEGER PRIMARY KEY);"); }},
      {"scores without a score", [](const fs::path& file) { runSql(file, "ALTER TABLE hiscores DROP COLUMN score;"); },
       false, true},
      {"options without a value", [](const fs::path& file) { runSql(file, "ALTER TABLE options DROP COLUMN value;"); },
       true, false},
      {"a view for the scores",
       [](const fs::path& file) {
         runSql(file, "ALTER TABLE hiscores RENAME TO old; CREATE VIEW hiscores AS SELECT * FROM old;");
       }},
      {"a trigger that refuses",
       [](const fs::path& file) {
         runSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON hiscores BEGIN SELECT RAISE(ABORT, 'no');END;");
       }},
      {"a full disk", [](const fs::path&) {}},
      {"scores in a text column",
       [](const fs::path& file) {
         runSql(file,
                "ALTER TABLE hiscores RENAME TO old; "
                "CREATE TABLE hiscores (id INTEGER PRIMARY KEY, game, name, score TEXT); "
                "INSERT INTO hiscores SELECT * FROM old; DROP TABLE old;");
       }},
      {"a file cut short", [](const fs::path& file) { fs::resize_file(file, rootPage(file, "options")); }, true, false},
      {"a damaged header tag", spoilTag},
  };
  for (const OddFile& odd : cases) {
    const TempDir place;
    storeSixScores(place.path());
    odd.spoil(place.path() / "data.db");
    const auto shows = [&](Database& db) {
      EXPECT_EQ(db.rank("game", 6, ScoreType::Time), odd.keepsScores ? 6 : 0) << odd.what;
      EXPECT_EQ(db.getOption("lang"), odd.keepsOptions ? std::optional("fr") : std::nullopt) << odd.what;
    };
    {
      std::optional<FullDisk> full;
      if (std::string_view(odd.what) == "a full disk") full.emplace();
      Database db(place.path());
      shows(db);
      db.setOption("musicVolume", "0.3");
      EXPECT_EQ(db.getOption("musicVolume"), "0.3") << odd.what;
      db.submit("game", "aaa", 100);
      EXPECT_EQ(db.rank("game", 100, ScoreType::Score), 1) << odd.what;
    }
    Database again(place.path());
    shows(again);
  }
}

TEST_F(DatabaseTest, AFileThatAnotherProgramHoldsIsRead) {
  Database(documents).setOption("lang", "fr");
  store::Connection holder(file);
  ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE;"));
  const auto start = std::chrono::steady_clock::now();
  Database db(documents);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "far less than the lock lasts";
  EXPECT_EQ(db.getOption("lang"), "fr");
  db.setOption("lang", "de");
  EXPECT_EQ(db.getOption("lang"), "de");
}

// Changes made while another program held the file reach it once that program lets go: at the next change, or when
// the app closes.
TEST_F(DatabaseTest, ChangesReachTheFileOnceAnotherProgramLetsGo) {
  Database(documents).setOption("lang", "fr");
  for (const bool changesAgain : {true, false}) {
    std::optional<store::Connection> holder(std::in_place, file);
    ASSERT_TRUE(holder->run("BEGIN EXCLUSIVE;"));
    {
      Database db(documents);
      db.submit("game", "aaa", changesAgain ? 1 : 2);
      holder.reset();
      if (changesAgain) db.setOption("lang", "de");
    }
    Database later(documents);
    EXPECT_EQ(later.top("game", 5, true).size(), changesAgain ? 1U : 2U);
    EXPECT_EQ(later.getOption("lang"), "de");
  }
}

TEST_F(DatabaseTest, TheFileIsForItsOwnerOnly) {
  const mode_t usual = umask(022);
  fs::permissions(documents, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  Database(documents).setOption("lang", "fr");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
  Database(documents).setOption("lang", "fr");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  umask(usual);
}

TEST_F(DatabaseTest, WithoutADocumentsDirectoryEverythingStaysInMemory) {
  Database db{fs::path()};
  db.setOption("lang", "fr");
  EXPECT_EQ(db.getOption("lang"), "fr");
  EXPECT_FALSE(fs::exists("data.db"));

  Database nowhere(documents / "no such folder");
  nowhere.setOption("lang", "fr");
  EXPECT_EQ(nowhere.getOption("lang"), "fr");
}

// A child process stores scores and says which are shown, and is killed wherever it is.
TEST_F(DatabaseTest, EveryShownScoreOutlivesAKill) {
  std::vector<double> shown;
  for (int round = 0; round < 20; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    if (child == 0) {
      Database db(documents);
      for (double score = round * 1000;; ++score) {
        db.submit("game", "aaa", score);
        if (write(pipe[1], &score, sizeof score) < 0) _exit(1);
      }
    }
    close(pipe[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 7));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (double score = 0; read(pipe[0], &score, sizeof score) == sizeof score;) shown.push_back(score);
    close(pipe[0]);
  }
  ASSERT_FALSE(shown.empty());
  std::vector<double> kept;
  for (const Hiscore& row : Database(documents).top("game", 1'000'000, false)) kept.push_back(row.score);
  for (const double score : shown) EXPECT_TRUE(std::ranges::binary_search(kept, score)) << score;
}

// A child process repairs a damaged file and is killed at points all through the repair. The next start always finds
// every score, whether the repair was done or has to be done again.
TEST_F(DatabaseTest, ARepairOutlivesAKill) {
  const auto damagedFile = [](const fs::path& folder) {
    storeSixScores(folder);
    spoilPage(folder / "data.db", "options");
  };
  const auto repairIn = [](const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
      Database db(folder);
      _exit(0);
    }
    return child;
  };

  damagedFile(documents);
  const auto start = std::chrono::steady_clock::now();
  waitpid(repairIn(documents), nullptr, 0);
  const auto repair = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(fs::exists(documents / "data.db.corrupt"));

  constexpr int CUTS = 150;
  for (int cut = 0; cut < CUTS; ++cut) {
    const TempDir place;
    damagedFile(place.path());
    const pid_t child = repairIn(place.path());
    std::this_thread::sleep_for(repair * cut / CUTS);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Database db(place.path());
    EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6) << "cut at " << cut << " of " << CUTS;
    EXPECT_FALSE(fs::exists(place.path() / "data.db.new"));
  }
}

// What a kill can leave of a repair of a file with a damaged tag, wherever it lands, and what a kill of an older
// version left. Whatever the next start finds, every score is there, and nothing is set aside twice.
TEST_F(DatabaseTest, EveryStateThatAKillLeavesIsOpenedWithItsRows) {
  storeSixScores(documents);
  spoilTag(file);
  const std::string damaged = readFile(file).value();
  {
    const TempDir elsewhere;
    fs::copy_file(file, elsewhere.path() / "data.db");
    {
      const Database repairing{elsewhere.path()};  // opening it repairs it, and closing it lets the copy be whole
    }
    fs::copy_file(elsewhere.path() / "data.db", documents / "repaired");
  }
  const std::string repaired = readFile(documents / "repaired").value();
  const auto write = [](const fs::path& path, std::string_view bytes) { std::ofstream(path) << bytes; };
  const std::pair<const char*, std::function<void(const fs::path& folder)>> states[] = {
      {"a new file cut short",
       [&](const fs::path& folder) { write(folder / "data.db.new", repaired.substr(0, repaired.size() / 2)); }},
      {"a complete new file beside the damaged one's link",
       [&](const fs::path& folder) {
         write(folder / "data.db.new", repaired);
         fs::create_hard_link(folder / "data.db", folder / "data.db.corrupt");
       }},
      {"a complete new file beside a copy of the damaged one",
       [&](const fs::path& folder) {
         write(folder / "data.db.new", repaired);
         write(folder / "data.db.corrupt", damaged);
       }},
      {"a journal of a new file cut short",
       [&](const fs::path& folder) {
         write(folder / "data.db.new", repaired.substr(0, repaired.size() / 2));
         write(folder / "data.db.new-journal", damaged.substr(0, damaged.size() / 3));
       }},
      {"a new file and the damaged one set aside, with none under the old name",
       [&](const fs::path& folder) {
         write(folder / "data.db.new", repaired);
         fs::rename(folder / "data.db", folder / "data.db.corrupt");
       }},
  };
  for (const auto& [what, leave] : states) {
    const TempDir place;
    write(place.path() / "data.db", damaged);
    leave(place.path());
    {
      Database db(place.path());
      EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6) << what;
      EXPECT_EQ(db.getOption("lang"), "fr") << what;
    }
    EXPECT_EQ(Database(place.path()).rank("game", 6, ScoreType::Time), 6) << what;
    for (const char* left : {"data.db.new", "data.db.new-journal", "data.db.corrupt2"})
      EXPECT_FALSE(fs::exists(place.path() / left)) << what << ": " << left;
    EXPECT_TRUE(readFile(place.path() / "data.db.corrupt") == damaged) << what;
  }
}

// Two copies of the app that a double click starts together on a damaged file: one repairs it while the other waits,
// and both runs' scores are kept with the old ones. Where no lock can be had, both may repair it, and either's new
// file holds every old score.
TEST_F(DatabaseTest, TwoCopiesStartedAtOnceRepairTheFileOnce) {
  constexpr int USUAL_TRIALS = 4;
  for (const LockNameTaken& setUp : everyRaceSetUp()) {
    for (int trial = 0; trial < raceTrials(USUAL_TRIALS); ++trial) {
      const TempDir place;
      const TempDir outside;
      prepareRace(setUp, place.path(), outside.path());
      int start[2];
      ASSERT_EQ(::pipe(start), 0);
      std::vector<pid_t> copies;
      for (const double score : {100.0, 101.0}) {
        copies.push_back(fork());
        if (copies.back() == 0) {
          close(start[1]);
          char go = 0;
          if (read(start[0], &go, 1) < 0) _exit(1);
          Database(place.path()).submit("game", "aaa", score);
          _exit(0);
        }
      }
      close(start[0]);
      close(start[1]);  // both go
      for (const pid_t copy : copies) waitpid(copy, nullptr, 0);

      const std::string what = fmt::format("{}, trial {}", setUp.what, trial);
      Database db(place.path());
      EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6) << what;
      EXPECT_THAT(db.top("game", 2, true), ElementsAre(Hiscore{"aaa", 101}, Hiscore{"aaa", 100})) << what;
      EXPECT_EQ(db.getOption("lang"), "fr") << what;
      for (const auto& entry : fs::directory_iterator(place.path())) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name.starts_with("data.db.new") || name == "data.db.corrupt2") << what << ": " << name;
      }
      EXPECT_TRUE(fs::is_empty(outside.path())) << what;
    }
  }
}

// Another program holds a damaged file when the app starts. The run shows what the file holds, and once the program
// lets go, the file is repaired as at start, and then takes the run's changes.
TEST_F(DatabaseTest, ADamagedFileThatIsHeldAtStartIsRepairedOnceFree) {
  const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
      {"a damaged header tag", spoilTag},
      {"a damaged options table", [](const fs::path& file) { spoilPage(file, "options"); }},
  };
  for (const auto& [what, spoil] : damages) {
    const TempDir place;
    const fs::path damaged = place.path() / "data.db";
    storeSixScores(place.path());
    spoil(damaged);
    std::optional<Database> db;
    testing::internal::CaptureStderr();
    {
      const Holder otherProgram([&] { return Holder::lockLikeSqlite(damaged); });
      ASSERT_TRUE(otherProgram.holds());
      db.emplace(place.path());
      EXPECT_EQ(db->rank("game", 6, ScoreType::Time), 6) << what;
      db->submit("game", "aaa", 100);
    }
    db.reset();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("still held"))) << what;
    Database again(place.path());
    EXPECT_EQ(again.rank("game", 6, ScoreType::Time), 6) << what;
    EXPECT_EQ(again.rank("game", 100, ScoreType::Score), 1) << what;
    EXPECT_TRUE(fs::exists(place.path() / "data.db.corrupt")) << what;
  }
}

// A journal that SQLite does not play back, as one whose header never reached the disk, is left to the damaged file.
const std::string UNPLAYED_JOURNAL = std::string(512, '\0') + "pages of a transaction";

// Where the damaged file cannot be set aside, what was rescued from it serves the run, and the console says why.
TEST_F(DatabaseTest, AFileThatCannotBeSetAsideIsStillRead) {
  storeSixScores(documents);
  spoilTag(file);
  std::ofstream(documents / "data.db-journal") << UNPLAYED_JOURNAL;
  fs::create_directories(documents / "data.db.corrupt-journal" / "something");
  testing::internal::CaptureStderr();
  {
    Database db(documents);
    EXPECT_EQ(db.rank("game", 6, ScoreType::Time), 6);
    EXPECT_EQ(db.getOption("lang"), "fr");
    db.submit("game", "aaa", 100);
    EXPECT_EQ(db.rank("game", 100, ScoreType::Score), 1);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot be set aside"));
  EXPECT_FALSE(fs::exists(documents / "data.db.new"));
  EXPECT_TRUE(readFile(documents / "data.db-journal") == UNPLAYED_JOURNAL);
  EXPECT_EQ(Database(documents).rank("game", 6, ScoreType::Time), 6);
}

// Whatever has the first name for the damaged file, the file is set aside under the next one, and the run's score
// is kept.
TEST_F(DatabaseTest, ANameThatHoldsSomethingElseIsPassedOver) {
  const std::pair<const char*, std::function<void(const fs::path& name)>> blockers[] = {
      {"a link that leads nowhere",
       [](const fs::path& name) { fs::create_symlink(name.parent_path() / "gone", name); }},
      {"a link to the damaged file",
       [](const fs::path& name) { fs::create_symlink(name.parent_path() / "data.db", name); }},
      {"a folder", [](const fs::path& name) { fs::create_directory(name); }},
      {"a FIFO", [](const fs::path& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }},
  };
  for (const auto& [what, block] : blockers) {
    const TempDir place;
    const fs::path damaged = place.path() / "data.db";
    storeSixScores(place.path());
    spoilTag(damaged);
    const std::string bytes = readFile(damaged).value();
    block(place.path() / "data.db.corrupt");
    const fs::file_type blocking = fs::symlink_status(place.path() / "data.db.corrupt").type();
    Database(place.path()).submit("game", "aaa", 100);

    Database again(place.path());
    EXPECT_EQ(again.rank("game", 100, ScoreType::Score), 1) << what;
    EXPECT_EQ(again.rank("game", 6, ScoreType::Time), 6) << what;
    EXPECT_TRUE(readFile(place.path() / "data.db.corrupt2") == bytes) << what;
    EXPECT_EQ(fs::symlink_status(place.path() / "data.db.corrupt").type(), blocking) << what;
  }
}

// The journal beside a damaged file goes aside with it, also when a kill came between its link and the journal.
TEST_F(DatabaseTest, TheJournalGoesAsideWithTheDamagedFile) {
  const std::pair<const char*, bool> states[] = {{"a damaged file", false}, {"a damaged file set aside", true}};
  for (const auto& [what, linked] : states) {
    const TempDir place;
    storeSixScores(place.path());
    spoilTag(place.path() / "data.db");
    std::ofstream(place.path() / "data.db-journal") << UNPLAYED_JOURNAL;
    if (linked) fs::create_hard_link(place.path() / "data.db", place.path() / "data.db.corrupt");
    Database(place.path()).submit("game", "aaa", 100);

    EXPECT_FALSE(fs::exists(place.path() / "data.db-journal")) << what;
    EXPECT_TRUE(readFile(place.path() / "data.db.corrupt-journal") == UNPLAYED_JOURNAL) << what;
    EXPECT_EQ(Database(place.path()).rank("game", 100, ScoreType::Score), 1) << what;
  }
}

// A copy of the app runs on while a second one, started on the file that has been damaged meanwhile, repairs it. The
// first one's next score goes to the repaired file.
TEST_F(DatabaseTest, ACopyThatRunsOnWritesToTheFileThatAnotherRepaired) {
  storeSixScores(documents);
  Database running(documents);
  running.submit("game", "aaa", 100);
  spoilPage(file, "options");
  {
    Peer second({[&] { Database starting(documents); }});
    ASSERT_TRUE(second.next());
  }
  ASSERT_TRUE(fs::exists(documents / "data.db.corrupt"));
  testing::internal::CaptureStderr();
  running.submit("game", "aaa", 200);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("replaced while this copy of the app ran"));
  EXPECT_EQ(running.rank("game", 200, ScoreType::Score), 1);

  Database next(documents);
  EXPECT_EQ(next.rank("game", 200, ScoreType::Score), 1);
  EXPECT_EQ(next.rank("game", 100, ScoreType::Score), 2);
  EXPECT_EQ(next.rank("game", 6, ScoreType::Time), 6);
}

// A file deleted while the app runs, as by a grown-up who means to forget it all, is made again for the next score,
// and the console says what happened.
TEST_F(DatabaseTest, AFileDeletedWhileTheAppRunsIsMadeAgain) {
  storeSixScores(documents);
  Database running(documents);
  fs::remove(file);
  testing::internal::CaptureStderr();
  running.submit("game", "aaa", 200);
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_THAT(console, testing::HasSubstr("deleted while this copy of the app ran"));
  EXPECT_THAT(console, testing::Not(testing::HasSubstr("replaced")));
  Database next(documents);
  EXPECT_THAT(next.top("game", 5, true), ElementsAre(Hiscore{"aaa", 200}));
}

// Two copies of the app meet a file that refuses their writes. The first repairs it; the second finds it repaired,
// and leaves it be, so that neither copy's later scores are lost.
TEST_F(DatabaseTest, AFileThatTwoCopiesFindRefusingIsRepairedOnce) {
  storeSixScores(documents);
  runSql(file,
         "ALTER TABLE hiscores RENAME TO old; "
         "CREATE TABLE hiscores (id INTEGER PRIMARY KEY, game, name, score CHECK (score < 50)); "
         "INSERT INTO hiscores SELECT * FROM old; DROP TABLE old;");
  Database running(documents);
  std::optional<Database> copy;
  Peer second({[&] { copy.emplace(documents).submit("game", "aaa", 100); }, [&] { copy->submit("game", "aaa", 300); }});
  ASSERT_TRUE(second.next());
  running.submit("game", "aaa", 200);
  ASSERT_TRUE(second.next());

  Database next(documents);
  EXPECT_THAT(next.top("game", 3, true), ElementsAre(Hiscore{"aaa", 300}, Hiscore{"aaa", 200}, Hiscore{"aaa", 100}));
  EXPECT_EQ(next.rank("game", 6, ScoreType::Time), 6);
  EXPECT_FALSE(fs::exists(documents / "data.db.corrupt2"));
}

// A file whose tables refuse what the app writes, though not the trial write at start, is repaired as a damaged one
// is, once, so that the next run keeps this one's scores.
TEST_F(DatabaseTest, AFileThatRefusesTheAppsWritesIsRepaired) {
  storeSixScores(documents);
  runSql(file,
         "ALTER TABLE hiscores RENAME TO old; "
         "CREATE TABLE hiscores (id INTEGER PRIMARY KEY, game, name, score CHECK (score < 50)); "
         "INSERT INTO hiscores SELECT * FROM old; DROP TABLE old;");
  testing::internal::CaptureStderr();
  {
    Database db(documents);
    db.submit("game", "aaa", 100);
    db.submit("game", "aaa", 200);
    EXPECT_EQ(db.rank("game", 100, ScoreType::Score), 2);
  }
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(split(console, "refuses what the app writes").size(), 2U) << console;
  Database again(documents);
  EXPECT_EQ(again.rank("game", 100, ScoreType::Score), 2);
  EXPECT_EQ(again.rank("game", 6, ScoreType::Time), 6);
  EXPECT_EQ(again.getOption("lang"), "fr");
  EXPECT_TRUE(fs::exists(documents / "data.db.corrupt"));
}

// Whatever has the lock file's name but is no lock file of the app's own, a damaged file is repaired at once, the run
// is kept, the console says so once, and nothing is made outside the documents folder.
TEST_F(DatabaseTest, ALockFileThatIsNoPlainFileDoesNotHoldTheRepairUp) {
  const TempDir outside;
  for (const auto& [what, take] : lockNamesTaken()) {
    const TempDir place;
    const fs::path damaged = place.path() / "data.db";
    storeSixScores(place.path());
    spoilTag(damaged);
    take(place.path(), outside.path());
    const fs::file_type blocking = fs::symlink_status(place.path() / "data.db.lock").type();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    {
      Database db(place.path());
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what << ": no wait";
      db.submit("game", "aaa", 100);
    }
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("another"))) << what;
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("lost"))) << what;
    EXPECT_EQ(split(console, "of this app's own").size(), 2U) << what << ": said once\n" << console;
    EXPECT_THAT(console, testing::HasSubstr("data.db.lock ")) << what;
    EXPECT_TRUE(fs::exists(place.path() / "data.db.corrupt")) << what << ": repaired at once";
    EXPECT_EQ(fs::symlink_status(place.path() / "data.db.lock").type(), blocking) << what;
    Database again(place.path());
    EXPECT_EQ(again.rank("game", 100, ScoreType::Score), 1) << what;
    EXPECT_EQ(again.rank("game", 6, ScoreType::Time), 6) << what;
    EXPECT_TRUE(fs::is_empty(outside.path())) << what;
  }
}

// A kill during a transaction left a hot journal beside the file, in a place that cannot be written, so that SQLite
// cannot roll it back there. The run reads the file as last committed all the same, and leaves both files as they
// are, for SQLite to roll back once the place may be written.
TEST_F(DatabaseTest, AHotJournalWhereNothingMayBeWrittenIsRolledBackInMemory) {
  storeSixScores(documents);
  leaveHotJournal(file);
  const auto journal = readFile(documents / "data.db-journal");
  const auto bytes = readFile(file);
  ASSERT_TRUE(journal && !journal->empty());
  ASSERT_TRUE(store::Connection::ofBytes(*bytes).run("SELECT 1 FROM hiscores;")->empty()) << "the file lost them";

  const std::optional<bool> shows = holdsWhereReadOnly(documents, [&] {
    Database db(documents);
    db.submit("game", "aaa", 100);
    return db.rank("game", 6, ScoreType::Time) == 6 && db.getOption("lang") == "fr" &&
           db.rank("game", 100, ScoreType::Score) == 1;
  });
  if (!shows) GTEST_SKIP() << "no read-only place can be made here";
  EXPECT_TRUE(*shows);
  EXPECT_TRUE(readFile(documents / "data.db-journal") == journal);
  EXPECT_TRUE(readFile(file) == bytes);

  Database writable(documents);
  EXPECT_EQ(writable.rank("game", 6, ScoreType::Time), 6);
  EXPECT_EQ(writable.getOption("lang"), "fr");
}

}  // namespace
}  // namespace jolo
