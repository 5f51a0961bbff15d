// The key of every option that the app keeps. They are in families' databases, so they never change.
#pragma once

#include <string_view>

namespace jolo::option {

inline constexpr std::string_view LANG = "lang";                             // a code of UI_LANGUAGES
inline constexpr std::string_view CHINESE_CHARACTERS = "chineseCharacters";  // "simplified" or "traditional"
inline constexpr std::string_view MUSIC_VOLUME = "musicVolume";              // 0 to 1
inline constexpr std::string_view MUSIC_MUTED = "music_muted";               // "true" or "false"
inline constexpr std::string_view CLIENT_ID = "clientID";
inline constexpr std::string_view DECLINED_RATING = "declinedRating";  // "true", once set
inline constexpr std::string_view MENU_VISITS = "menuVisits";

}  // namespace jolo::option
