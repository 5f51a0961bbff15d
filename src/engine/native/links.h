// Hands web links, mails and store pages to the system's opener.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/journal.h"

namespace jolo {

// How the stores know an app.
struct StoreListing {
  std::string iOSAppId;
  std::string androidAppPackageName;
  std::string nookAppEAN;
  std::vector<std::string> supportedAndroidStores;
};

using Opener = std::function<bool(const std::string& url)>;

// Starts the desktop's opener with the link as its one argument; no shell sees it.
bool openWithDesktop(const std::string& url);

// Each call says whether something was opened. An empty address or id opens nothing and gives a console line.
class Links {
 public:
  // Without an opener links are only written to the journal.
  Links(Journal& journal, std::string store, Opener opener);

  bool openURL(const std::string& url);
  bool composeMail(const std::string& recipient, const std::string& body);
  // The app's page in the device's store, where it can be got or rated.
  bool showStorePopup(const StoreListing& listing);

 private:
  Journal& journal_;
  std::string store_;
  Opener opener_;
};

}  // namespace jolo
