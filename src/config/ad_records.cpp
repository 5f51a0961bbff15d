// The card of each of the maker's apps.
#include <fmt/core.h>

#include "base/text.h"
#include "config/apps_data.h"
#include "config/build_settings.h"
#include "config/editions.h"

namespace jolo {
namespace {

// Doubles as a marker in an id field: listed() leaves it in place instead of filling in the
// configured id, and listing() hands it on as an empty string.
constexpr std::string_view NOT_IN_STORE = "N/A";

struct Family {
  std::string_view free, course, logoPrefix, courseTexts;
};

// The course's text prefix can be the free app's too: the free Spanish card builds JS_AD from its
// code, so both Spanish cards show the same descriptions, while French keeps JF_AD apart from
// JFC_AD.
constexpr Family FAMILIES[] = {
    {JOLO_ENGLISH, JOLO_ENGLISH_COURSE, "jolo_english", "COMPLETE_COURSE"},
    {JOLO_SPANISH, JOLO_SPANISH_COURSE, "jolo_spanish", "JS_AD"},
    {JOLO_CHINESE, JOLO_CHINESE_COURSE, "jolo_chinese", "JC_AD"},
    {JOLO_FRENCH, JOLO_FRENCH_COURSE, "jolo_french", "JFC_AD"},
    {JOLO_GERMAN, JOLO_GERMAN_COURSE, "jolo_german", "JGC_AD"},
};

struct SingleTopic {
  std::string_view id, lesson, stem;
  int picture;
};

constexpr SingleTopic SINGLE_TOPICS[] = {
    {JOLO_ENGLISH_ANIMALS, "animals", "animals", 2}, {JOLO_ENGLISH_NUMBERS, "numbers", "number", 7},
    {JOLO_ENGLISH_FOOD, "food", "food", 5},          {JOLO_ENGLISH_VEHICLES, "vehicles", "vehicles", 8},
    {JOLO_ENGLISH_HOUSE, "house", "house", 1},
};

AdRecord card(std::string_view logoPrefix, std::string_view icon, std::string_view picture, std::string_view texts) {
  const auto text = [&](int line) { return fmt::format("{}_DESC{}", texts, line); };
  return {.logoPrefix = std::string(logoPrefix),
          .icon = fmt::format("art/brand/icons/{}/Icon-72.png", icon),
          .background = fmt::format("art/brand/ads/{}.png", picture),
          .descriptions = {text(1), text(2), text(3)}};
}

// For numbers, where lesson and stem differ, this gives the logo numbers/number, the icon folder
// single/number, the picture inapp/InApp_ADs_0007 and the texts LESSON_NUMBERS_DESC1 and
// LESSON_NUMBERS_DESC2. The third text is one that the topics share.
AdRecord topicCard(const SingleTopic& topic) {
  AdRecord record = card(fmt::format("{}/{}", topic.lesson, topic.stem), fmt::format("single/{}", topic.stem),
                         fmt::format("inapp/InApp_ADs_{:04}", topic.picture), "LESSON_" + toUpper(topic.lesson));
  record.descriptions.back() = "LESSON_DESC3";
  record.iOSAppId = NOT_IN_STORE;
  return record;
}

AdRecord storiesCard() {
  AdRecord record = card("stories", "stories", "stories_ad", "JES_AD");
  record.logoSize = {135, 86};
  record.androidAppPackageName = NOT_IN_STORE;
  return record;
}

// The "N/A" marker must be in the record before this runs. An id without it is overwritten from
// the settings, and comes out empty for an app that they do not list.
AdRecord listed(AdRecord record, const BuildSettings::App& app) {
  record.title = app.title;
  if (record.iOSAppId != NOT_IN_STORE) record.iOSAppId = app.iOSAppId;
  if (record.androidAppPackageName != NOT_IN_STORE) record.androidAppPackageName = app.androidAppPackageName;
  return record;
}

}  // namespace

StoreListing AdRecord::listing() const {
  const auto known = [](const std::string& id) { return id == NOT_IN_STORE ? "" : id; };
  return {.iOSAppId = known(iOSAppId),
          .androidAppPackageName = known(androidAppPackageName),
          .supportedAndroidStores = {"google", "amazon"}};
}

AdRecords adRecords(const BuildSettings& settings) {
  AdRecords records;
  const auto add = [&](std::string_view id, AdRecord record) {
    records.emplace(id, listed(std::move(record), settings.app(id)));
  };
  // Copies a finished record, so the title and the Apple id stay those of the app copied from and
  // only the Android package is the variant's own. The result of find() is used unchecked, so that
  // app must have been added first; hence these calls come after the loop.
  const auto addStoreVariant = [&](std::string_view id, std::string_view original) {
    AdRecord record = records.find(original)->second;
    record.androidAppPackageName = settings.app(id).androidAppPackageName;
    records.emplace(id, record);
  };

  for (const Family& family : FAMILIES) {
    const std::string picture = fmt::format("{}_ad", family.free);
    add(family.free, card(family.logoPrefix, family.free, picture, fmt::format("{}_AD", family.free)));
    add(family.course, card(family.logoPrefix, family.course, picture, family.courseTexts));
  }
  for (const SingleTopic& topic : SINGLE_TOPICS) add(topic.id, topicCard(topic));
  add("stories", storiesCard());
  addStoreVariant(JOLO_ENGLISH_AMAZON, JOLO_ENGLISH);
  addStoreVariant(JOLO_ENGLISH_COURSE_AMAZON, JOLO_ENGLISH_COURSE);
  return records;
}

}  // namespace jolo
