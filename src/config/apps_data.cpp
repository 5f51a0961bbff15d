/*
 * Decides which other apps an edition advertises and pairs that list with the cards to draw them
 * from. The product code picks a rule: main apps show their siblings, topic apps lead with the
 * English course, and some store editions have a fixed list. The device then narrows or extends
 * the result, and the constructor keeps it as text ids beside the records.
 */
#include "config/apps_data.h"

#include "base/lists.h"
#include "config/layout.h"
#include "config/product.h"

namespace jolo {
namespace {

using Ids = std::vector<std::string_view>;

constexpr std::array FREE_APPS{JOLO_ENGLISH, JOLO_SPANISH, JOLO_FRENCH, JOLO_GERMAN, JOLO_CHINESE};
constexpr std::array COURSE_APPS{JOLO_ENGLISH_COURSE, JOLO_SPANISH_COURSE, JOLO_FRENCH_COURSE, JOLO_GERMAN_COURSE,
                                 JOLO_CHINESE_COURSE};
constexpr std::array APPLE_ONLY{JOLO_FRENCH, JOLO_GERMAN, JOLO_FRENCH_COURSE, JOLO_GERMAN_COURSE};
constexpr std::array TOPIC_APPS{JOLO_ENGLISH_ANIMALS, JOLO_ENGLISH_NUMBERS, JOLO_ENGLISH_HOUSE, JOLO_ENGLISH_VEHICLES,
                                JOLO_ENGLISH_FOOD};

// The others of its kind that this device can get.
Ids siblings(const auto& kind, std::string_view self, bool isApple) {
  Ids ids(kind.begin(), kind.end());
  // Keeps the order of the list. For JE this leaves JS, JF, JG and JC on an Apple device, but only
  // JS and JC elsewhere.
  std::erase_if(ids, [&](std::string_view id) { return id == self || (!isApple && contains(APPLE_ONLY, id)); });
  return ids;
}

Ids shownBy(std::string_view id, bool isApple) {
  if (contains(FREE_APPS, id)) return siblings(FREE_APPS, id, isApple);
  if (contains(COURSE_APPS, id)) return siblings(COURSE_APPS, id, isApple);
  if (contains(TOPIC_APPS, id)) {
    Ids ids{JOLO_ENGLISH_COURSE};
    add(ids, siblings(TOPIC_APPS, id, isApple));
    return add(ids, std::array{"jolo_spanish", "jolo_chinese"});
  }
  const std::map<std::string_view, Ids> STORE_EDITIONS{
      {JOLO_ENGLISH_SAMSUNG, {JOLO_ENGLISH_COURSE}},
      {JOLO_ENGLISH_NOOK, {JOLO_ENGLISH_COURSE}},
      {JOLO_SPANISH_AMAZON, {JOLO_ENGLISH_AMAZON}},
      {JOLO_SPANISH_COURSE_AMAZON, {JOLO_ENGLISH_COURSE_AMAZON}},
      {JOLO_CHINESE_AMAZON, {"jolo_english", "jolo_spanish"}},
      {JOLO_CHINESE_COURSE_AMAZON, {JOLO_ENGLISH_COURSE, "js_course"}},
  };
  // A code with no rule, such as JEamazon, shows no apps.
  return STORE_EDITIONS.contains(id) ? STORE_EDITIONS.at(id) : Ids{};
}

std::vector<std::string> chooseAds(const Product& product, const Layout& system) {
  Ids ids = shownBy(product.id, system.isApple);
  if (system.isPad) {
    // The stories are in English, so elsewhere they come after the app that teaches it.
    const bool first = product.language == Language::English || ids.empty();
    // On an iPad, JS gets JE, stories, JF, JG, JC. Position 1 exists only when the list has an
    // entry, which is why an empty one counts as first.
    ids.insert(ids.begin() + (first ? 0 : 1), "stories");
  }
  return {ids.begin(), ids.end()};
}

}  // namespace

// Members are initialised in the order the struct declares them, so ALL_ADS must stay declared
// before APPS_BY_TANDREL, which reads it.
AppsData::AppsData(const Product& product, const Layout& system, const BuildSettings& settings)
    : AD_DATA(adRecords(settings)), ALL_ADS(chooseAds(product, system)), APPS_BY_TANDREL(!ALL_ADS.empty()) {}

}  // namespace jolo
