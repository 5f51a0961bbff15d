#include "config/build_settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace jolo {

// The file's keys are the fields' names, and every one may be left out.
#define JOLO_JSON_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
JOLO_JSON_FIELDS(BuildSettings::Links, site, reviewPage, supportMail, facebookApp, facebookPage, googlePage,
                 twitterPage)
JOLO_JSON_FIELDS(BuildSettings::Store, androidAppID, nookAppEAN)
JOLO_JSON_FIELDS(BuildSettings::App, title, iOSAppId, androidAppPackageName)
JOLO_JSON_FIELDS(BuildSettings::Adverts, interstitialAppID, bannerAppID)
JOLO_JSON_FIELDS(BuildSettings::Social, appID)
JOLO_JSON_FIELDS(BuildSettings::Analytics, address, gameKey, secretKey)
JOLO_JSON_FIELDS(BuildSettings::Spreadsheet, loginAddress, feedAddress, account, password, key)
JOLO_JSON_FIELDS(BuildSettings, links, store, apps, adverts, social, analytics, spreadsheet)

BuildSettings BuildSettings::load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read the settings " + file.string());
  try {
    return nlohmann::json::parse(stream).get<BuildSettings>();
  } catch (const nlohmann::json::exception&) {
    // The parser's own message quotes the text it stopped at, which may be a password.
    throw std::runtime_error("the settings " + file.string() + " are not JSON groups of texts");
  }
}

BuildSettings::App BuildSettings::app(std::string_view id) const {
  const auto found = apps.find(id);
  return found == apps.end() ? App{} : found->second;
}

}  // namespace jolo
