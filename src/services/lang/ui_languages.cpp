/*
 * Matches what a device reports against the language table and falls back on English.
 */
#include "services/lang/ui_languages.h"

namespace jolo {

const UiLanguage* findUiLanguage(std::string_view reported) {
  for (const UiLanguage& language : UI_LANGUAGES) {
    // "中文" stands in two rows; the first, zh-Hant, is the one returned.
    if (language.code == reported || language.androidName == reported) return &language;
  }
  return nullptr;
}

bool isUiLanguageCode(std::string_view code) {
  const UiLanguage* language = findUiLanguage(code);
  // A device name such as "english" finds a row too, yet is no code.
  return language && language->code == code;
}

std::string firstUiLanguage(std::string_view reported, std::string_view country) {
  const UiLanguage* language = findUiLanguage(reported);
  if (!language) return "en";
  // Some devices report just "Chinese", so the country decides the script.
  if (language->code.starts_with("zh")) return country == "CN" || country == "SG" ? "zh-Hans" : "zh-Hant";
  return std::string(language->code);
}

}  // namespace jolo
