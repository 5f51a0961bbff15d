// What belongs to the maker's accounts, and so comes with a build and not with the code: resources/settings.json.
// Any of it may be empty, and what is empty opens nothing and sends nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace jolo {

struct BuildSettings {
  struct Links {
    std::string site;        // ends with "/"
    std::string reviewPage;  // the Apple store's, without its path
    std::string supportMail;
    std::string facebookApp, facebookPage, googlePage, twitterPage;
  };

  // How the stores know this build.
  struct Store {
    std::string androidAppID, nookAppEAN;
  };

  // How the stores know one of the maker's apps.
  struct App {
    std::string title, iOSAppId, androidAppPackageName;
  };

  struct Adverts {
    std::string interstitialAppID, bannerAppID;
  };

  struct Social {
    std::string appID;
  };

  struct Analytics {
    std::string address, gameKey, secretKey;
  };

  struct Spreadsheet {
    std::string loginAddress, feedAddress;  // without their paths
    std::string account, password, key;
  };

  // Throws std::runtime_error when the file is missing or malformed. The message never quotes the file.
  static BuildSettings load(const std::filesystem::path& file);

  App app(std::string_view id) const;

  Links links;
  Store store;
  std::map<std::string, App, std::less<>> apps;  // by product code, and "stories"
  Adverts adverts;
  Social social;
  Analytics analytics;
  Spreadsheet spreadsheet;
};

}  // namespace jolo
