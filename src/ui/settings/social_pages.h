// The maker's pages on the social networks.
#pragma once

#include <string_view>

#include "config/build_settings.h"

namespace jolo {

struct Services;

struct SocialPage {
  using Address = std::string BuildSettings::Links::*;

  // In the network's own app, where the page has such a link and the system can open it; else on the web.
  void open(Services& app) const;

  std::string_view stem;  // of its icon
  std::string_view name;  // for the analytics
  Address webPage;
  Address appLink = nullptr;
};

inline constexpr SocialPage FACEBOOK_PAGE{"facebook_button", "facebook_button", &BuildSettings::Links::facebookPage,
                                          &BuildSettings::Links::facebookApp};
inline constexpr SocialPage GOOGLE_PAGE{"google_button", "google_plus_button", &BuildSettings::Links::googlePage};
inline constexpr SocialPage TWITTER_PAGE{"twitter_button", "twitter_button", &BuildSettings::Links::twitterPage};

inline constexpr float SOCIAL_ICON_PITCH = 43;

}  // namespace jolo
