// Asks grown-ups to rate the app, and knows the maker's web pages.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/owner.h"
#include "engine/native/links.h"

namespace jolo {

class Analytics;
class Database;
class Engine;
class Translation;
struct BuildSettings;
struct Layout;
struct Product;

class Promote : public Owner {
 public:
  // Also reports the installation. `analytics` is not used before the first prompt, so it may be made later.
  Promote(Engine& engine, const Layout& system, const Product& product, const BuildSettings& settings, Database& db,
          const Translation& translation, Analytics& analytics, std::function<void()> onDeclinedRating);

  void offerRating();
  void rateApp();

  // Empty when the settings name no site.
  std::string getHomeURL() const { return page(""); }
  std::string getContactURL() const { return page("about/contact"); }
  // Nothing for a store that has no support page.
  std::optional<std::string> getSupportURL() const;

  // How the device's store knows this app.
  StoreListing listing() const;

 private:
  std::string page(const std::string& path) const;
  std::string reviewPage() const;
  void onAnswer(int button);

  Engine& engine_;
  const Layout& system_;
  const Product& product_;
  const BuildSettings& settings_;
  Database& db_;
  const Translation& translation_;
  Analytics& analytics_;
  const std::function<void()> onDeclinedRating_;
};

}  // namespace jolo
