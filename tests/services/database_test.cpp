#include "services/store/database.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/files.h"
#include "engine/device/temp_dir.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct DatabaseTest : testing::Test {
  const TempDir folder;
  const fs::path documents = folder.path();
  const fs::path file = documents / "data.db";
};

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

TEST_F(DatabaseTest, AnOptionThatCannotBeStoredKeepsItsOldValue) {
  Database db(documents);
  db.setOption("lang", "de");
  ASSERT_TRUE(
      store::Connection(file).run("CREATE TRIGGER full BEFORE INSERT ON options WHEN new.value = 'fr' "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
  db.setOption("lang", "fr");
  EXPECT_EQ(db.getOption("lang"), "de");
  db.setOption("lang", "it");
  EXPECT_EQ(Database(documents).getOption("lang"), "it");
}

TEST_F(DatabaseTest, EveryDamagedFileIsSetAside) {
  std::ofstream(file) << "this was never a database";
  Database(documents).setOption("lang", "de");
  EXPECT_EQ(Database(documents).getOption("lang"), "de");

  constexpr int SECOND_PAGE = 4096;
  std::fstream(file).seekp(SECOND_PAGE) << std::string(64, '\xFF');
  EXPECT_EQ(Database(documents).getOption("lang"), std::nullopt);
  EXPECT_EQ(readFile(documents / "data.db.corrupt"), "this was never a database");
  EXPECT_TRUE(fs::exists(documents / "data.db.corrupt2"));
}

TEST_F(DatabaseTest, RunsInMemoryWhenTheFileCannotBeWritten) {
  // Permissions would not stop a test that runs as root. A format newer than SQLite's makes a file read-only for
  // anyone.
  constexpr int WRITE_VERSION = 18;
  Database(documents).setOption("lang", "de");
  std::fstream(file).seekp(WRITE_VERSION) << '\x09';
  const auto before = readFile(file);

  for (const fs::path& place : {documents, documents / "no such folder"}) {
    Database db(place);
    db.setOption("lang", "ja");
    EXPECT_EQ(db.getOption("lang"), "ja") << place;
  }
  EXPECT_EQ(readFile(file), before);
}

}  // namespace
}  // namespace jolo
