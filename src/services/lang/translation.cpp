/*
 * Looks up interface texts by id in the current or the product's language, and keeps track of
 * which language is current. The table comes from the app's resources and may be replaced by a
 * spreadsheet in prepare. get is the common way to a finished text; level and number names are put
 * together from several of its results. Each change of language is stored and passed to the
 * onLanguage callback, the first one from within the constructor.
 */
#include "services/lang/translation.h"

#include <algorithm>

#include "base/console.h"
#include "base/text.h"
#include "base/utf8.h"
#include "config/product.h"
#include "config/switches.h"
#include "engine/engine.h"
#include "services/store/database.h"

namespace jolo {
namespace {

constexpr std::string_view TEXTS = "lang/strings.json";
constexpr const char* WORKSHEET = "Strings";
constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr std::string_view FAMILY_NAME = "Jolo English";  // as the rating texts are written

// The file's ids are in capitals. A label that is not translated passes itself as its id, and is not one of them.
bool isTextId(std::string_view id) {
  return !id.empty() &&
         std::ranges::all_of(id, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace

Translation::Translation(Engine& engine, Database& db, const Product& product, const Switches& switches,
                         const BuildSettings& settings, std::function<void(const std::string&)> onLanguage)
    : strings(textsFromJson(engine.files.readResource(TEXTS).value_or("{}"), engine.journal, TEXTS)),
      uiLang(findUiLanguage(engine.device.language) ? engine.device.language : FALLBACK_LANGUAGE),
      uiCountry(engine.device.country),
      journal_(engine.journal),
      db_(db),
      product_(product),
      switches_(switches),
      onLanguage_(std::move(onLanguage)),
      spreadsheetKey_(settings.spreadsheet.key),
      reader_(engine.network, settings.spreadsheet) {
  const std::string stored = db_.getOption(option::LANG, "");
  // The language chosen here is stored too, so a later change of the device's language has no
  // effect while the stored code is valid.
  changeLanguage(isUiLanguageCode(stored) ? stored : firstUiLanguage(uiLang, uiCountry));
}

// onReady may run before this returns, or later from a network answer. A second call while the
// spreadsheet is loading drops the first onReady.
void Translation::prepare(const Owner& owner, std::function<void()> onReady) {
  if (switches_.LOAD_TRANSLATION_FROM_SPREADSHEET) return loadFromSpreadsheet(owner, std::move(onReady));
  onReady();
}

void Translation::loadFromSpreadsheet(const Owner& owner, std::function<void()> onReady) {
  const auto onComplete = [this, caller = owner.lifeline(), onReady](std::optional<SpreadsheetReader::Data> data) {
    // A failed reading keeps the built-in texts, and a successful one replaces the whole table,
    // even if the caller is gone. at() finds the worksheet because data holds every one requested.
    if (data) strings = textsFromWorksheet(data->at(WORKSHEET));
    if (caller.alive()) onReady();
  };
  reader_.read({.spreadsheet = spreadsheetKey_, .sheets = {WORKSHEET}, .onComplete = onComplete});
}

std::string Translation::get(std::string_view id, Mode mode) const {
  const std::string text = lookUp(id, mode == Mode::Product ? languageCode(product_.language) : lang_);
  const bool namesTheApp = id == "DIALOG_RATE_RATE" || id == "DIALOG_RATE_TITLE";
  // Outer blanks are stripped, so code that joins texts must add its own spaces, as levelName
  // does.
  return strip(namesTheApp ? replaceAll(text, FAMILY_NAME, product_.name) : text);
}

std::string Translation::lookUp(std::string_view id, std::string_view languageCode) const {
  const auto row = strings.find(id);
  if (row == strings.end()) {
    // The insertion succeeds once for each id, which keeps repeated lookups from filling the
    // journal.
    if (isTextId(id) && reported_.emplace(id).second) journal_.missing(fmt::format("{}: {}", TEXTS, id));
    return std::string(id);
  }
  const TextRecord& record = row->second;
  for (const std::string_view language : {languageCode, std::string_view(FALLBACK_LANGUAGE)}) {
    // An empty text counts as found and does not fall back to English; numberName depends on that.
    // Only a missing column moves on to English, and if that is missing too the answer is empty.
    if (const auto text = record.find(textColumn(language)); text != record.end()) return text->second;
  }
  return {};
}

std::string Translation::levelName(int level, std::optional<int> lastLevel) const {
  // Without a last level the optional is empty and equals no number.
  if (level == lastLevel) return get("TITLE_LAST_LEVEL");
  const std::string name = get("TITLE_LEVEL") + ' ' + numberName(level);
  const std::string after = get("TITLE_LEVEL_AFTER");
  return after.empty() || lang_ == "de" ? name + after : name + ' ' + after;
}

// A language that leaves its word for ten empty counts in digits.
std::string Translation::numberName(int number) const {
  const auto word = [this](int n) { return get("NUMBER_" + std::to_string(n)); };
  if (word(10).empty()) return std::to_string(number);
  // 12 is the word for ten followed directly by the word for two.
  return number > 10 ? word(10) + word(number - 10) : word(number);
}

void Translation::changeLanguage(std::string_view code) {
  // The language is set before the callback runs, so texts it asks for are already in the new one.
  lang_ = code;
  db_.setOption(option::LANG, lang_);
  if (onLanguage_) onLanguage_(lang_);
  if (switches_.DEBUG_TRANSLATION) trace("characters of {}: {}", lang_, outputAllChars(lang_));
}

// Lists each character once, in order of first appearance, which the set alone would not keep.
// Only the language's own column counts, without the English fallback.
std::string Translation::outputAllChars(std::string_view code) const {
  std::set<std::string> met;
  std::string inventory;
  for (const auto& [id, record] : strings) {
    const auto text = record.find(textColumn(code));
    if (text == record.end() || id.starts_with("DIALOG") || id.starts_with("DEVICE")) continue;
    for (const std::string& character : utfChars(text->second)) {
      if (met.insert(character).second) inventory += character;
    }
  }
  return inventory;
}

}  // namespace jolo
