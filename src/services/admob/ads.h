// Adverts: a full-screen one after a game, a banner under the settings.
// This base is the null object of the editions that have none: it does nothing and calls nobody back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/owner.h"
#include "engine/native/plugins.h"

namespace jolo {

class Engine;
struct BuildSettings;
struct Layout;
struct Product;

class Ads {
 public:
  using BannerCallback = std::function<void(std::optional<float> height)>;

  virtual ~Ads() = default;

  // Only the callback of the latest request, of either kind, is kept.
  virtual void showInterstitial() {}
  virtual void showInterstitial(const Owner&, std::function<void()> /*onShown*/) {}
  virtual void showBanner(const Owner&, BannerCallback /*onShownOrRefreshed*/) {}
  virtual void hideBanner() {}

  // Newest first.
  virtual std::vector<AdvertEvent> getRecentEvents() const { return {}; }
};

std::unique_ptr<Ads> makeAds(Engine& engine, const Layout& system, const Product& product,
                             const BuildSettings& settings);

}  // namespace jolo
