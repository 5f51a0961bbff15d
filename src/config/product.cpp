/*
 * Turns a product code into the description of the edition that the rest of the app is configured
 * from. The code's first letters give the language family, the whole code gives a row in the table
 * of editions, and the build settings supply the Apple id. The menu and the lesson catalogue later
 * read the language and start scene set here.
 */
#include "config/product.h"

#include <algorithm>

#include "config/build_settings.h"

namespace jolo {
namespace {

struct Family {
  std::string_view codePrefix;
  Language language;
  std::string_view logoPrefix;
};

constexpr Family ENGLISH_FAMILY{"JE", Language::English, "jolo_english"};
constexpr Family OTHER_FAMILIES[] = {
    {"JS", Language::Spanish, "jolo_spanish"},
    {"JC", Language::Chinese, "jolo_chinese"},
    {"JF", Language::French, "jolo_french"},
    {"JG", Language::German, "jolo_german"},
};

struct Edition {
  // Compared whole, so each code needs a row of its own; an edition does not inherit from the app
  // it is a variant of.
  std::string_view code;
  std::string_view name;
  bool inAppleStore = false;
  std::string_view firstLesson;  // opens in place of the menu
  std::string_view topicLogo;    // a single-topic edition has a logo of its own, and no menu
  bool hasAds = false;
};

constexpr bool IN_APPLE_STORE = true;
constexpr bool ELSEWHERE = false;
constexpr bool WITH_ADS = true;

constexpr Edition EDITIONS[] = {
    {JOLO_ENGLISH, "Jolo English", IN_APPLE_STORE},
    {JOLO_ENGLISH_AMAZON, "Jolo English"},
    {JOLO_ENGLISH_NABI, "Jolo English", ELSEWHERE, "colors"},
    {JOLO_ENGLISH_SAMSUNG, "Jolo English"},
    {JOLO_ENGLISH_NOOK, "Jolo English"},
    {JOLO_ENGLISH_COURSE, "Jolo English Course", IN_APPLE_STORE},
    {JOLO_ENGLISH_COURSE_AMAZON, "Jolo English Course"},
    {JOLO_ENGLISH_COURSE_NABI, "Jolo English Course"},
    {JOLO_ENGLISH_COURSE_SAMSUNG, "Jolo English Course"},
    {JOLO_ENGLISH_COURSE_NOOK, "Jolo English Course"},
    {JOLO_ENGLISH_ANIMALS, "Jolo English Animals", ELSEWHERE, "animals", "animals/animals", WITH_ADS},
    {JOLO_ENGLISH_FOOD, "Jolo English Food", ELSEWHERE, "food", "food/food"},
    {JOLO_ENGLISH_HOUSE, "Jolo English House", ELSEWHERE, "house", "house/house"},
    {JOLO_ENGLISH_NUMBERS, "Jolo English Numbers", ELSEWHERE, "numbers", "numbers/number"},
    {JOLO_ENGLISH_VEHICLES, "Jolo English Vehicles", ELSEWHERE, "vehicles", "vehicles/vehicles"},
    {JOLO_SPANISH, "Jolo Spanish", IN_APPLE_STORE},
    {JOLO_SPANISH_AMAZON, "Jolo Spanish"},
    {JOLO_SPANISH_COURSE, "Jolo Spanish", IN_APPLE_STORE},
    {JOLO_SPANISH_COURSE_AMAZON, "Jolo Spanish Course"},
    {JOLO_CHINESE, "Jolo Chinese", IN_APPLE_STORE},
    {JOLO_CHINESE_AMAZON, "Jolo Chinese"},
    {JOLO_CHINESE_COURSE, "Jolo Chinese Course", IN_APPLE_STORE},
    {JOLO_CHINESE_COURSE_AMAZON, "Jolo Chinese Course"},
    {JOLO_FRENCH, "Jolo French", IN_APPLE_STORE},
    {JOLO_FRENCH_COURSE, "Jolo French", IN_APPLE_STORE},
    {JOLO_GERMAN, "Jolo German", IN_APPLE_STORE},
    {JOLO_GERMAN_COURSE, "Jolo German", IN_APPLE_STORE},
};
// Catches a code added to only one of the two lists, by count alone.
static_assert(std::size(EDITIONS) == ALL_EDITIONS.size());

// JCCamazon begins with JC and is Chinese. JEC matches none of the other prefixes and falls
// through to English, as does a code that is not known at all.
const Family& familyOf(std::string_view code) {
  for (const Family& family : OTHER_FAMILIES) {
    if (code.starts_with(family.codePrefix)) return family;
  }
  return ENGLISH_FAMILY;
}

}  // namespace

Product Product::create(std::string_view code, const BuildSettings& settings) {
  const Family& family = familyOf(code);
  Product product{.id = std::string(code), .language = family.language};

  const Edition* edition = std::ranges::find(EDITIONS, code, &Edition::code);
  // An unknown code yields a product with just its id and language set; the other fields keep
  // their defaults.
  if (edition == std::end(EDITIONS)) return product;

  product.name = edition->name;
  product.soundLib = family.language;
  product.hasAds = edition->hasAds;
  // The topic logo, not the first lesson, decides this: JEnabi starts on colors yet has its menu
  // active and the family's logo.
  product.menuActive = edition->topicLogo.empty();
  product.logoPrefix = product.menuActive ? family.logoPrefix : edition->topicLogo;
  // The lesson name stored here also limits the lesson menu to that one lesson.
  if (!edition->firstLesson.empty()) product.startScene = {"scenes.LessonScene", std::string(edition->firstLesson)};

  const std::string appleID = settings.app(code).iOSAppId;
  // Both are needed: an id in the settings is ignored for an edition outside the Apple store, and
  // an edition in it without a configured id keeps the default.
  if (edition->inAppleStore && !appleID.empty()) product.iOSAppID = appleID;
  return product;
}

}  // namespace jolo
