/*
 * Checks the tables that decide what an edition of the app contains: its product record, build
 * settings, vocabulary, lessons, menu and adverts for sister apps. An edition code such as
 * JEanimals is turned into a Product, and the lesson, menu and advert tables are then built from
 * it, some with a device layout or debug switches as well. Expected lists are written out in full
 * and in order, so adding, dropping or moving an entry in the data means changing them here too.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "config/apps_data.h"
#include "config/lesson_data.h"
#include "config/menu_data.h"
#include "config/vocab.h"
#include "services/test_shell.h"

namespace jolo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

// The screen is the same for every caller, so differences between results come from the device's
// model or store alone.
Layout layoutOf(const DeviceInfo& device) {
  return {device, Screen({960, 640}, {}), {}};
}

TEST(Product, FollowsItsCode) {
  BuildSettings settings;
  settings.apps = {{"JS", {.iOSAppId = "42"}}, {"JEanimals", {.iOSAppId = "43"}}};

  const Product animals = Product::create("JEanimals", settings);
  EXPECT_EQ(animals.name, "Jolo English Animals");
  EXPECT_EQ(animals.startScene.module + ' ' + animals.startScene.name, "scenes.LessonScene animals");
  // The settings hold 43 for this edition, yet the product carries no iOS id, whereas JS below
  // does get its 42.
  EXPECT_TRUE(animals.hasAds && !animals.menuActive && !animals.iOSAppID);
  EXPECT_EQ(Product::create("JS", settings).iOSAppID, "42");
  EXPECT_TRUE(Product::create("JEnabi", settings).menuActive);

  const Product chinese = Product::create("JCCamazon", settings);
  EXPECT_EQ(chinese.soundLib, Language::Chinese);
  EXPECT_EQ(chinese.logoPrefix, "jolo_chinese");

  const Product unknown = Product::create("JGx", settings);
  // An edition that is not known still takes German from the letter G, but has no name and falls
  // back to English sounds.
  EXPECT_TRUE(unknown.language == Language::German && unknown.soundLib == Language::English && unknown.name.empty());
  EXPECT_EQ(Product::create("J", settings).language, Language::English);
  // An edition added to ALL_EDITIONS needs a name in the product data as well.
  for (const std::string_view code : ALL_EDITIONS) EXPECT_NE(Product::create(code, settings).name, "") << code;
}

TEST(BuildSettings, ShipEmpty) {
  const std::string path = JOLO_RESOURCES "/settings.json";
  EXPECT_NO_THROW(BuildSettings::load(path));
  // The pattern finds a colon followed by a quoted value with at least one character in it. The
  // settings that ship with the resources must therefore have every such text blank; filling one
  // in fails the test.
  EXPECT_THAT(readFile(path).value(), Not(testing::ContainsRegex(R"(: *"[^"])")));
}

TEST(BuildSettings, ReadWhatIsGivenAndNeverQuoteABrokenFile) {
  const TempDir folder;
  const auto load = [&](std::string_view text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load reads the file. Each call overwrites the text of the one before.
    std::ofstream(folder.path() / "s.json") << text;
    return BuildSettings::load(folder.path() / "s.json");
  };
  const BuildSettings settings = load(R"({"links": {"site": "s/"}, "apps": {"JE": {"iOSAppId": "1"}}})");
  // Keys missing from the file come out as empty text and not as an error: the mail address adds
  // nothing between s/ and 1.
  EXPECT_EQ(settings.links.site + settings.links.supportMail + settings.app("JE").iOSAppId, "s/1");
  // The text breaks off inside the password, the point where a parser's message might quote what
  // it has just read. The error must come through without it.
  EXPECT_THAT([&] { load(R"({"spreadsheet": {"password": "hunter2)"); },
              testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("hunter2"))));
  EXPECT_THROW(BuildSettings::load(folder.path() / "none.json"), std::runtime_error);
}

TEST(Vocabulary, SpellsInTheTaughtLanguage) {
  const Vocabulary english(Language::English), french(Language::French), chinese(Language::Chinese);
  EXPECT_EQ(english.animals.at("mouse")->plural, "mice");
  EXPECT_EQ(english.animals.at("mouse")->index, 7);
  EXPECT_TRUE(english.animals.at("lion")->chinese.empty());
  EXPECT_EQ(french.body.at("toe")->spelling_plural, "orteils");
  // Some words keep their English spelling in another edition, as shark does in French and lion in
  // Chinese, while the Chinese colours are spelled in pinyin.
  EXPECT_EQ(french.sea.at("shark")->spelling, "shark");
  EXPECT_EQ(chinese.animals.at("lion")->spelling, "lion");
  EXPECT_EQ(chinese.rooms.at("living room")->chinese.at(1).sCharacter, "厅");
  EXPECT_EQ(chinese.colors.at("pink")->spelling, "fěn hóng");
  EXPECT_EQ(english.numberValue("zero"), 0);
  EXPECT_EQ(english.numberName(10), "ten");
  // Zero has a value, but the felt numbers begin at one.
  EXPECT_EQ(english.feltNumbers().front().word, "one");
  EXPECT_FLOAT_EQ(english.colors.at("red")->burnedColor.red, 0.8F);
  EXPECT_EQ(english.colors.at("black")->burnedColor, Color::gray(0));
}

TEST(Vocabulary, AWordThatATopicDoesNotHoldHasNoRecordThere) {
  const Vocabulary english(Language::English);
  // Unlike at on a standard map, this one does not throw for an unknown word but gives a null
  // pointer, so a caller must test the result unless the word is sure to be in the topic. The cast
  // only marks the result as deliberately unused.
  EXPECT_NO_THROW(static_cast<void>(english.animals.at("red")));
  EXPECT_EQ(english.animals.at("red"), nullptr);
  EXPECT_EQ(english.colors.at("lion"), nullptr);
  EXPECT_EQ(english.numbers.at(""), nullptr);
}

TEST(LessonData, AppliesTheEditionRules) {
  // Joins the names with a space after each, so a lesson without activities gives an empty string
  // and the order is compared too.
  const auto activities = [](std::string_view edition, const DeviceInfo& device, const char* lesson = "animals") {
    const LessonCatalogue lessons = LessonData::create(Product::create(edition, {}), layoutOf(device));
    std::string names;
    for (const ActivityRecord& activity : lessons.at(lesson).activities) names += activity.name + ' ';
    return names;
  };
  EXPECT_EQ(activities("JEanimals", {.store = "google"}), "silhouette twobytwo spell whack voice song ");
  // The iPad adds band, which the Google store device above does not get.
  EXPECT_EQ(activities("JEanimals", {.model = "iPad"}), "silhouette twobytwo spell whack voice song band ");
  EXPECT_EQ(activities("JE", {.store = "google"}, "body"), "alien ");
  // The same lesson offers alien on the Google store device and nothing on a default one.
  EXPECT_EQ(activities("JE", {}, "body"), "");
  // In this Chinese lesson char stands where the English one has spell.
  EXPECT_EQ(activities("JC", {}), "silhouette twobytwo char whack voice ");
  EXPECT_EQ(activities("JC", {}, "numbers"), "fish bomb hunt tumble char ");
  EXPECT_EQ(activities("JF", {.model = "iPhone"}), "silhouette twobytwo spell whack voice band ");
}

TEST(MenuData, ListsTheEditionsLessons) {
  const auto lessons = [](std::string_view edition, const Switches& switches = {}) {
    return MenuData(Product::create(edition, {}), switches).ALL_LESSONS;
  };
  EXPECT_THAT(lessons("JEnabi"), ElementsAre("colors"));
  EXPECT_THAT(lessons("JEfood", {.BETA_LESSONS = true}), ElementsAre("food", "ideas"));
  EXPECT_THAT(lessons("JC"), ElementsAre("colors", "animals", "numbers", "vehicles", "house"));
  EXPECT_EQ(lessons("JFC").size(), 7U);
  // With both switches on, songs is the twelfth entry, at index 11.
  EXPECT_EQ(lessons("JE", {.BETA_LESSONS = true, .SHOW_SONGS_LESSON = true}).at(11), "songs");
}

TEST(AppsData, ChoosesByEditionAndDevice) {
  // Edition, device model and the adverts expected, in order. An edition never advertises itself,
  // and stories turns up on the iPad rows only.
  const std::tuple<const char*, const char*, Names> CASES[] = {
      {"JE", "iPhone", {"JS", "JF", "JG", "JC"}},
      {"JEC", "Linux", {"JSC", "JCC"}},
      {"JE", "iPad", {"stories", "JS", "JF", "JG", "JC"}},
      {"JS", "iPad", {"JE", "stories", "JF", "JG", "JC"}},
      {"JEnabi", "Linux", {}},
      {"JCamazon", "Linux", {"jolo_english", "jolo_spanish"}},
      {"JEhouse", "Linux", {"JEC", "JEanimals", "JEnumbers", "JEvehicles", "JEfood", "jolo_spanish", "jolo_chinese"}},
  };
  for (const auto& [edition, model, expected] : CASES) {
    const AppsData apps(Product::create(edition, {}), layoutOf({.model = model}), {});
    EXPECT_EQ(apps.ALL_ADS, expected) << edition << " on " << model;
    // The section is on only if there is something to advertise, so JEnabi with its empty list has
    // it off.
    EXPECT_EQ(apps.APPS_BY_TANDREL, !expected.empty());
  }
}

TEST(AppsData, CardsTakeTheirStoreIdsFromTheSettings) {
  BuildSettings settings;
  settings.apps = {{"JE", {"English", "1", "pkg.je"}}, {"JEamazon", {.androidAppPackageName = "pkg.amazon"}}};
  const AdRecords records = adRecords(settings);

  const AdRecord& variant = records.at("JEamazon");
  EXPECT_EQ(variant.icon, "art/brand/icons/JE/Icon-72.png");
  // The variant has no iOS id of its own and takes the 1 from JE, but its own Android package wins
  // over pkg.je.
  EXPECT_EQ(variant.iOSAppId + ' ' + variant.androidAppPackageName, "1 pkg.amazon");
  EXPECT_EQ(records.at("JEnumbers").background, "art/brand/ads/inapp/InApp_ADs_0007.png");
  EXPECT_EQ(records.at("JEnumbers").listing().iOSAppId, "") << "N/A is no id to open";
}

}  // namespace
}  // namespace jolo
