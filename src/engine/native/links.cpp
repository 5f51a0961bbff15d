/*
 * Mail and store links are put together here and, like plain ones, go through openURL(), which
 * checks the scheme, writes the journal and calls the opener. A missing recipient or id becomes an
 * empty link, which that check refuses.
 */
#include "engine/native/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "base/console.h"
#include "base/text.h"

namespace jolo {
namespace {

struct StoreLink {
  std::string_view store;
  std::string_view prefix;
  // Tells which field of the listing holds the id this store goes by.
  std::string StoreListing::*id;
};

constexpr StoreLink STORE_LINKS[] = {
    {"google", "market://details?id=", &StoreListing::androidAppPackageName},
    {"apple", "itms-apps://itunes.apple.com/app/id", &StoreListing::iOSAppId},
    {"amazon", "amzn://apps/android?p=", &StoreListing::androidAppPackageName},
    {"samsung", "samsungapps://ProductDetail/", &StoreListing::androidAppPackageName},
    {"nook", "nook://details?ean=", &StoreListing::nookAppEAN},
};

// Anything without a scheme the opener would take for an option or a local file.
bool isLink(std::string_view url) {
  // Without a colon the scheme comes out equal to the whole text, so "readme.txt" is refused. So
  // is "-x:y", as a scheme must begin with a letter.
  const std::string_view scheme = url.substr(0, url.find(':'));
  const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !scheme.empty() && scheme != url && std::isalpha(static_cast<unsigned char>(scheme.front())) &&
         std::ranges::all_of(scheme, fits);
}

}  // namespace

bool openWithDesktop(const std::string& url) {
  std::string program = "xdg-open";
  // The argument list wants writable characters, hence the copies.
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    trace("cannot open links: {} is not installed", program);
    return false;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // Says only that the opener was started; its exit status is collected but not looked at.
  return true;
}

Links::Links(Journal& journal, std::string store, Opener opener)
    : journal_(journal), store_(std::move(store)), opener_(std::move(opener)) {}

bool Links::openURL(const std::string& url) {
  if (!isLink(url)) {
    trace("nothing opened: no address is set for this link");
    return false;
  }
  journal_.write({.type = JournalEntry::Type::Open, .name = url});
  // Without an opener the link counts as opened.
  return !opener_ || opener_(url);
}

bool Links::composeMail(const std::string& recipient, const std::string& body) {
  if (recipient.empty()) return openURL("");
  // The at sign of the recipient is put back after encoding, while the body stays encoded
  // throughout.
  return openURL("mailto:" + replaceAll(percentEncode(recipient), "%40", "@") + "?body=" + percentEncode(body));
}

bool Links::showStorePopup(const StoreListing& listing) {
  // The device's own store wins if the table has it. Otherwise the first store the listing
  // supports is tried, and if that is unknown too, the first row of the table serves. An unknown
  // device with a listing of amazon and nook gets the amazon link.
  const auto known = std::ranges::find(STORE_LINKS, store_, &StoreLink::store);
  const std::string& store = known != std::end(STORE_LINKS) || listing.supportedAndroidStores.empty()
                                 ? store_
                                 : listing.supportedAndroidStores.front();
  const auto found = std::ranges::find(STORE_LINKS, store, &StoreLink::store);
  const StoreLink& link = found != std::end(STORE_LINKS) ? *found : STORE_LINKS[0];
  const std::string& id = listing.*link.id;
  return openURL(id.empty() ? "" : std::string(link.prefix) + percentEncode(id));
}

}  // namespace jolo
