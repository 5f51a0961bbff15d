/*
 * Prompts for a rating, sends the user to the store, and builds the page addresses from the
 * settings. An answer to the prompt goes through onAnswer, which opens the store, records a
 * refusal or does neither, and logs an analytics event in each case. Store and support choices
 * follow the store name in the layout, while rateApp itself goes by the platform.
 */
#include "services/social/promote.h"

#include <array>

#include "base/console.h"
#include "base/lists.h"
#include "base/text.h"
#include "config/build_settings.h"
#include "config/layout.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/analytics/analytics.h"
#include "services/lang/translation.h"
#include "services/store/database.h"

namespace jolo {
namespace {

constexpr std::array ANDROID_STORES{"amazon", "nook", "google", "samsung"};
constexpr int RATE_BUTTON = 1;
constexpr int NOT_NOW_BUTTON = 2;

void reportInstall(SocialPlugin& plugin, const std::string& appID) {
  if (appID.empty()) return trace("no install report: the settings name no social app id");
  plugin.publishInstall(appID);
}

}  // namespace

Promote::Promote(Engine& engine, const Layout& system, const Product& product, const BuildSettings& settings,
                 Database& db, const Translation& translation, Analytics& analytics,
                 std::function<void()> onDeclinedRating)
    : engine_(engine),
      system_(system),
      product_(product),
      settings_(settings),
      db_(db),
      translation_(translation),
      analytics_(analytics),
      onDeclinedRating_(std::move(onDeclinedRating)) {
  if (!system.isApple) reportInstall(engine.social, settings.social.appID);
}

void Promote::offerRating() {
  const auto text = [this](const char* id) { return translation_.get(id); };
  engine_.alerts.show(*this,
                      {.title = text("DIALOG_RATE_TITLE"),
                       .buttons = {text("DIALOG_RATE_RATE"), text("DIALOG_RATE_NOT_NOW"), text("DIALOG_RATE_NEVER")},
                       .onClicked = [this](int button) { onAnswer(button); }});
}

// Buttons count from 1 in the order offerRating lists them, so "never", the third, falls to the
// last branch.
void Promote::onAnswer(int button) {
  if (button == RATE_BUTTON) {
    rateApp();
    analytics_.event("Dialog:rate_app:ok");
  } else if (button == NOT_NOW_BUTTON) {
    analytics_.event("Dialog:rate_app:later");
  } else {
    // The refusal is stored before the callback runs, so the callback can already read it.
    db_.setOption(option::DECLINED_RATING, "true");
    onDeclinedRating_();
    analytics_.event("Dialog:rate_app:never");
  }
}

// The device decides, not the store that the build was made for.
void Promote::rateApp() {
  if (system_.isApple) {
    engine_.links.openURL(reviewPage());
  } else {
    engine_.links.showStorePopup(listing());
  }
}

std::string Promote::reviewPage() const {
  // Without a page or an app id the result is an empty string, which rateApp passes on as it is.
  if (settings_.links.reviewPage.empty() || !product_.iOSAppID) return {};
  return fmt::format(
      "{}/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
      "?id={}&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8",
      settings_.links.reviewPage, percentEncode(*product_.iOSAppID));
}

StoreListing Promote::listing() const {
  const std::string& store = system_.APPSTORE;
  if (store == "apple") return {.iOSAppId = product_.iOSAppID.value_or("")};

  StoreListing listing{.androidAppPackageName = settings_.store.androidAppID};
  // A store name outside the list leaves the listing with the package name alone.
  if (contains(ANDROID_STORES, store)) listing.supportedAndroidStores = {store};
  if (store == "nook") listing.nookAppEAN = settings_.store.nookAppEAN;
  return listing;
}

// Nothing means that the store has no page; a store that has one still gives an empty string when
// no site is set.
std::optional<std::string> Promote::getSupportURL() const {
  const std::string& store = system_.APPSTORE;
  const bool isNabi = product_.id == JOLO_ENGLISH_NABI || product_.id == JOLO_ENGLISH_COURSE_NABI;
  if (store == "apple") return page("support/ios");
  // Tested before the Android list, which also holds "amazon" and would give the general Android
  // page.
  if (store == "amazon") return page("support/kindle");
  if (contains(ANDROID_STORES, store) || isNabi) return page("support/android");
  return std::nullopt;
}

std::string Promote::page(const std::string& path) const {
  // The path is appended as it stands, so the site setting has to end in a slash.
  return settings_.links.site.empty() ? "" : settings_.links.site + path;
}

}  // namespace jolo
