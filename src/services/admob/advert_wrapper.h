// Adverts through the engine's plug-in. It always keeps the next interstitial loaded.
#pragma once

#include "config/build_settings.h"
#include "services/admob/ads.h"

namespace jolo {

// Holds a single request at a time, so a banner asked for after an interstitial takes over its
// callback. It is an Owner so that it can listen to the plug-in and stand in as caller when nobody
// waits for an answer.
class AdvertWrapper : public Ads, public Owner {
 public:
  AdvertWrapper(AdvertPlugin& plugin, BuildSettings::Adverts units);

  void showInterstitial() override;
  void showInterstitial(const Owner& owner, std::function<void()> onShown) override;
  void showBanner(const Owner& owner, BannerCallback onShownOrRefreshed) override;
  void hideBanner() override { plugin_.hide(); }
  std::vector<AdvertEvent> getRecentEvents() const override { return adslog_; }

 private:
  void show(AdvertKind kind, const AdvertPlacement& placement, const Owner& owner, std::function<void()> callback);
  void onEvent(const AdvertEvent& event);
  void log(const AdvertEvent& event);
  void callBack();

  // Not owned; it has to outlive the wrapper.
  AdvertPlugin& plugin_;
  const BuildSettings::Adverts units_;
  // Empty until the first request; events before that are logged and nothing more.
  std::optional<AdvertKind> lastAdType_;
  // Tells whether the caller still exists, so that no callback runs into a scene that has gone.
  Lifeline caller_;
  std::function<void()> callback_;
  std::vector<AdvertEvent> adslog_;
};

}  // namespace jolo
