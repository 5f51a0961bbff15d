// The nine languages of the interface, and which of them suits a device.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jolo {

struct UiLanguage {
  std::string_view code;
  std::string_view name;         // in that language
  std::string_view androidName;  // what some devices report in place of the code
};

// In the order of the language panel.
inline constexpr std::array<UiLanguage, 9> UI_LANGUAGES{{
    {"en", "English", "english"},
    {"es", "Español", "español"},
    {"it", "Italiano", "italiano"},
    {"fr", "Français", "français"},
    {"de", "Deutsch", "Deutsch"},
    {"pt", "Português", "português"},
    {"zh-Hant", "繁體中文", "中文"},
    {"zh-Hans", "简体中文", "中文"},
    {"ja", "日本語", "日本語"},
}};

// By its code or by its device name; null for any other.
const UiLanguage* findUiLanguage(std::string_view reported);

bool isUiLanguageCode(std::string_view code);

// The code to start out with on a device that reports this language and country.
std::string firstUiLanguage(std::string_view reported, std::string_view country);

}  // namespace jolo
