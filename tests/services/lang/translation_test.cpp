/*
 * Checks how texts are chosen and shown: the fallback between languages, the reading of a damaged
 * strings file, level names, the starting language and the completeness of the shipped table. The
 * tests take a Translation from a TestShell, and some overwrite its public strings or point the
 * shell at a temporary resource folder. Texts that could not be read or found are then looked up
 * in the engine's journal.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "base/text.h"
#include "config/apps_data.h"
#include "config/lesson_data.h"
#include "config/menu_data.h"
#include "engine/device/files.h"
#include "services/test_shell.h"

namespace jolo {
namespace {

TEST(Translation, FallsBackAndTidies) {
  TestShell shell(JOLO_SPANISH);
  Translation texts = shell.translation();
  texts.changeLanguage("zh-Hant");
  // With zh-Hant chosen, A falls back to en and loses its outer blanks. B has an empty zhhant
  // text, which counts as a translation and is shown as it is; Product mode takes es for this
  // Spanish edition instead. C has neither its own column nor en and gives an empty string, unlike
  // an unknown id, which is returned itself.
  texts.strings["A"] = {{"en", " \ta "}};
  texts.strings["B"] = {{"en", "b"}, {"zhhant", ""}, {"es", "be"}};
  texts.strings["C"] = {{"de", "c"}};

  EXPECT_EQ(texts.get("A"), "a");
  EXPECT_EQ(texts.get("B") + texts.get("C"), "");
  EXPECT_EQ(texts.get("B", Translation::Mode::Product), "be");
  EXPECT_EQ(texts.get("NO_SUCH_ID"), "NO_SUCH_ID");
  EXPECT_EQ(texts.get("DIALOG_RATE_TITLE"), "喜歡 Jolo Spanish 嗎？");
}

// Whatever is wrong with the file of texts, every text that can still be read is shown, and the rest is reported.
TEST(Translation, ADamagedFileOfTextsKeepsWhatItCan) {
  struct Damage {
    const char* json;
    std::vector<std::string> missing;
  };
  const Damage cases[] = {
      {R"({"A": {"en": "a"}, "B": {"en": 7, "de": "b"}, "C": "c", "D": {"en": "d"}})",
       {"lang/strings.json: B.en", "lang/strings.json: C"}},
      {R"({"A": {"en": "a"}, "D": {"en": "d"}, "B": {"en": "b)", {"lang/strings.json: breaks off after 2 rows"}},
      {R"(["A", "D"])", {"lang/strings.json: not an object of rows"}},
      {"{\"A\": {\"en\": \"a\"}, \"D\": {\"en\": \"d\"}, \"E\": {\"en\": \"\xFF\"}}",
       {"lang/strings.json: breaks off after 2 rows"}},
  };
  for (const Damage& damage : cases) {
    const TempDir resources;
    std::filesystem::create_directories(resources.path() / "lang");
    std::ofstream(resources.path() / "lang/strings.json") << damage.json;
    TestShell shell(JOLO_ENGLISH_ANIMALS, {.resources = resources.path()});
    const Translation texts = shell.translation();
    // Checked before any text is asked for, so these reports come from loading alone.
    EXPECT_THAT(shell.engine.names(JournalEntry::Type::Missing), testing::ElementsAreArray(damage.missing))
        << damage.json;
    if (damage.json[0] == '[') continue;
    EXPECT_EQ(texts.get("A") + texts.get("D"), "ad") << damage.json;
  }
}

// A file that lost rows is whole to its reader: each text that the app then asks for and does not find is reported by
// its id, once. A label that passes itself untranslated is not such a text.
TEST(Translation, SaysWhichTextsAFileWithRowsDeletedLacks) {
  const TempDir resources;
  std::filesystem::create_directories(resources.path() / "lang");
  std::string json = readFile(std::filesystem::path(JOLO_RESOURCES) / "lang/strings.json").value();
  for (const std::string_view id : {"PANEL_MENU", "TITLE_LEVEL"}) {
    const size_t row = json.find(fmt::format("\"{}\"", id));
    ASSERT_NE(row, std::string::npos) << id;
    // With the id's quote at 10 and the brace at 50, 42 characters go, 10 to 51. This needs a row
    // that has no brace in its texts and has another row after it; otherwise the JSON left behind
    // would be damaged.
    json.erase(row, json.find('}', row) + 2 - row);  // the row and the comma after it
  }
  std::ofstream(resources.path() / "lang/strings.json") << json;
  TestShell shell(JOLO_ENGLISH_ANIMALS, {.resources = resources.path()});
  const Translation texts = shell.translation();
  ASSERT_THAT(shell.engine.names(JournalEntry::Type::Missing), testing::IsEmpty());
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(texts.get("PANEL_MENU"), "PANEL_MENU");
    EXPECT_EQ(texts.get("TITLE_LEVEL"), "TITLE_LEVEL");
    EXPECT_EQ(texts.get("AdsLog"), "AdsLog");
  }
  EXPECT_THAT(shell.engine.names(JournalEntry::Type::Missing),
              testing::ElementsAre("lang/strings.json: PANEL_MENU", "lang/strings.json: TITLE_LEVEL"));
}

TEST(Translation, NamesLevels) {
  TestShell shell;
  Translation texts = shell.translation();
  EXPECT_EQ(texts.levelName(12), "Level 12");
  EXPECT_EQ(texts.levelName(5, 5), "Last Level");
  texts.changeLanguage("zh-Hans");
  EXPECT_EQ(texts.levelName(3, 5), "第 三 关");
  EXPECT_EQ(texts.levelName(12), "第 十二 关");
  texts.changeLanguage("de");
  texts.strings["TITLE_LEVEL_AFTER"]["de"] = ".";
  EXPECT_EQ(texts.levelName(2), "Level 2.");
}

TEST(Translation, StartsInTheDevicesLanguage) {
  // Each case gives language, country and expected code. For Chinese the country outweighs the
  // script, so zh-Hans in TW starts as zh-Hant; names such as español are understood, and pt-BR
  // ends up as en.
  const std::array<const char*, 3> CASES[] = {{"zh-Hans", "TW", "zh-Hant"},
                                              {"zh-Hant", "CN", "zh-Hans"},
                                              {"中文", "SG", "zh-Hans"},
                                              {"español", "MX", "es"},
                                              {"pt-BR", "BR", "en"}};
  for (const auto& [language, country, expected] : CASES) {
    TestShell shell(JOLO_ENGLISH, {.device = {.language = language, .country = country}});
    EXPECT_EQ(shell.translation().lang(), expected);
    // Merely starting stores the language, before any call to changeLanguage().
    EXPECT_EQ(shell.db.getOption(option::LANG), expected);
  }
}

TEST(Translation, AStoredChoiceWinsUnlessItIsNonsense) {
  TestShell shell(JOLO_ENGLISH, {.device = {.language = "fr"}});
  std::string heard;
  // The listener hears the starting language as well as the change, hence two codes. The change is
  // stored, and the next Translation reads it back in place of the device's fr.
  shell.translation([&](const std::string& code) { heard += code + ' '; }).changeLanguage("ja");
  EXPECT_EQ(heard, "fr ja ");
  EXPECT_EQ(shell.translation().lang(), "ja");
  shell.db.setOption(option::LANG, "english");
  EXPECT_EQ(shell.translation().lang(), "fr");
}

// Lists ids that are put together from lesson, menu and advert data. Repeats do no harm, since
// each id is only looked up.
std::vector<std::string> idsBuiltFromContent() {
  std::vector<std::string> ids;
  for (const std::string_view edition : {JOLO_ENGLISH, JOLO_CHINESE}) {
    const TestShell shell(edition, {.device = {.model = "iPad"}});
    for (const auto& [name, lesson] : LessonData::create(shell.product, shell.system)) {
      for (const ActivityRecord& activity : lesson.activities) {
        for (const char* part : {"_TITLE", "_DESC"}) ids.push_back(toUpper(lesson.gameID(activity)) + part);
      }
    }
  }
  const MenuData menu({}, {});
  for (const auto& [name, entry] : menu.MENU_DATA) ids.push_back("LESSON_" + toUpper(name) + "_TITLE");
  for (const auto& [id, card] : adRecords({}))
    ids.insert(ids.end(), card.descriptions.begin(), card.descriptions.end());
  return ids;
}

TEST(Translation, HasEveryTextInEveryLanguage) {
  // Taken by value, because the shell and the Translation are temporaries that end with this
  // statement.
  const TextTable strings = TestShell().translation().strings;
  for (const std::string& id : idsBuiltFromContent()) EXPECT_TRUE(strings.contains(id)) << id;
  for (const auto& [id, record] : strings) {
    if (id.starts_with("ANIMALS_BLAST")) continue;  // an activity that only ever had English texts
    // Asks only that the column exists; an empty text passes.
    for (const UiLanguage& language : UI_LANGUAGES) EXPECT_TRUE(record.contains(textColumn(language.code))) << id;
  }
}

TEST(Translation, InventoryLeavesOutTheAlerts) {
  TestShell shell;
  Translation texts = shell.translation();
  // Each character is listed once, so ねこね gives ねこ. DIALOG_OK is left out, and B adds nothing
  // because its en text does not stand in for the lacking ja.
  texts.strings = {{"A", {{"ja", "ねこね"}}}, {"DIALOG_OK", {{"ja", "はい"}}}, {"B", {{"en", "x"}}}};
  EXPECT_EQ(texts.outputAllChars("ja"), "ねこ");
}

}  // namespace
}  // namespace jolo
