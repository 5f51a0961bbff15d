/*
 * Turns requests for adverts into plug-in calls and the plug-in's events back into callbacks. Both
 * kinds go through show, which notes the kind, the caller and the callback; onEvent then uses
 * these to decide whether an event answers the request. Each event is logged first, wanted or not.
 */
#include "services/admob/advert_wrapper.h"

#include "base/lists.h"

namespace jolo {
namespace {

constexpr const char* PROVIDER_NAME = "admob";
constexpr float BELOW_ANY_SCREEN = 99999999.0F;  // the plug-in pulls the banner back to the bottom edge
constexpr size_t LOG_LENGTH = 3;

}  // namespace

AdvertWrapper::AdvertWrapper(AdvertPlugin& plugin, BuildSettings::Adverts units)
    : plugin_(plugin), units_(std::move(units)) {
  // Connected before the first load, because the simulated plug-in reports Loaded from inside that
  // call and the event would be missed.
  plugin_.events.connect(*this, [this](const AdvertEvent& event) { onEvent(event); });
  plugin_.init(PROVIDER_NAME, units_.interstitialAppID);
  plugin_.load(AdvertKind::Interstitial);
}

void AdvertWrapper::showInterstitial() {
  // The empty callback still replaces the one before it, so an earlier caller hears nothing of
  // this advert.
  showInterstitial(*this, nullptr);
}

void AdvertWrapper::showInterstitial(const Owner& owner, std::function<void()> onShown) {
  show(AdvertKind::Interstitial, {.appID = units_.interstitialAppID}, owner, std::move(onShown));
}

void AdvertWrapper::showBanner(const Owner& owner, BannerCallback onShownOrRefreshed) {
  show(AdvertKind::Banner, {.y = BELOW_ANY_SCREEN, .appID = units_.bannerAppID}, owner, [this, onShownOrRefreshed] {
    // The height is read at each event, so a refreshed banner reports its current one.
    if (onShownOrRefreshed) onShownOrRefreshed(plugin_.bannerHeight());
  });
}

void AdvertWrapper::show(AdvertKind kind, const AdvertPlacement& placement, const Owner& owner,
                         std::function<void()> callback) {
  // All three are set before the plug-in is called, since Shown may arrive before its show
  // returns.
  lastAdType_ = kind;
  caller_ = owner.lifeline();
  callback_ = std::move(callback);
  plugin_.show(kind, placement);
}

void AdvertWrapper::onEvent(const AdvertEvent& event) {
  using enum AdvertEvent::Phase;
  log(event);
  if (lastAdType_ == AdvertKind::Interstitial && event.phase == Shown) {
    // The next one is requested as soon as this one shows, and ahead of the callback, which may
    // itself ask for an advert.
    plugin_.load(AdvertKind::Interstitial);
    callBack();
  } else if (lastAdType_ == AdvertKind::Banner && (event.phase == Shown || event.phase == Refreshed)) {
    callBack();
  }
}

void AdvertWrapper::log(const AdvertEvent& event) {
  unshift(adslog_, event);
  if (adslog_.size() > LOG_LENGTH) adslog_.pop_back();
}

void AdvertWrapper::callBack() {
  // A copy, for the callback may ask for the next advert.
  if (const auto callback = callback_; callback && caller_.alive()) callback();
}

}  // namespace jolo
