// The maker's other apps: the card of each, and which of them this edition shows.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/vector.h"
#include "engine/native/links.h"

namespace jolo {

struct BuildSettings;
struct Layout;
struct Product;

struct AdRecord {
  // What the store popup takes; an id of "N/A" comes out empty.
  StoreListing listing() const;

  std::string logoPrefix;
  std::string icon;
  std::string background;
  std::array<std::string, 3> descriptions;  // text ids
  Vector logoSize{135, 71};
  std::string productType = "app";
  std::string title;
  std::string androidAppPackageName;
  std::string iOSAppId;
  std::optional<std::string> infoURL;  // opens in place of the store, off Apple devices
};

using AdRecords = std::map<std::string, AdRecord, std::less<>>;

AdRecords adRecords(const BuildSettings& settings);

struct AppsData {
  AppsData(const Product& product, const Layout& system, const BuildSettings& settings);

  AdRecords AD_DATA;
  std::vector<std::string> ALL_ADS;  // in the order shown; an id without a record leaves a gap
  bool APPS_BY_TANDREL;              // whether there is anything to show
};

}  // namespace jolo
