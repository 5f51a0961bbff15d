// Interface texts by id, in the language that the family chose.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "services/lang/spreadsheet_reader.h"
#include "services/lang/text_table.h"
#include "services/lang/ui_languages.h"

namespace jolo {

class Database;
class Engine;
class Journal;
struct Product;
struct Switches;

class Translation {
 public:
  enum class Mode { Interface, Product };  // in the interface language, or in the taught one

  // Takes up the stored language, or on a first start the device's. `onLanguage` hears of that one and of every change.
  Translation(Engine& engine, Database& db, const Product& product, const Switches& switches,
              const BuildSettings& settings, std::function<void(const std::string& code)> onLanguage);

  // Ready at once, unless a developer has the texts come from the spreadsheet. If that fails the built-in ones stay.
  void prepare(const Owner& owner, std::function<void()> onReady);
  void loadFromSpreadsheet(const Owner& owner, std::function<void()> onReady);

  // Falls back on English, then on the empty text. An unknown id shows itself; one in capitals, as the file's ids are,
  // is a row that a damaged file lost, and is reported missing from it, once.
  std::string get(std::string_view id, Mode mode = Mode::Interface) const;
  std::string levelName(int level, std::optional<int> lastLevel = {}) const;

  const std::string& lang() const { return lang_; }
  void changeLanguage(std::string_view code);

  // Every character that the bitmap fonts need for a language, once each. Alerts draw in the system font.
  std::string outputAllChars(std::string_view code) const;

  TextTable strings;
  const std::string uiLang;  // as the device reports it, if it is one of ours
  const std::string uiCountry;

 private:
  std::string lookUp(std::string_view id, std::string_view languageCode) const;
  std::string numberName(int number) const;

  Journal& journal_;
  Database& db_;
  const Product& product_;
  const Switches& switches_;
  const std::function<void(const std::string&)> onLanguage_;
  const std::string spreadsheetKey_;
  SpreadsheetReader reader_;
  std::string lang_;
  mutable std::set<std::string, std::less<>> reported_;  // the unknown ids, so that each is reported once
};

}  // namespace jolo
