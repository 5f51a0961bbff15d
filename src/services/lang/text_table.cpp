#include "services/lang/text_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/console.h"
#include "base/text.h"

namespace jolo {
namespace {

// Spreadsheets curl quotation marks as they are typed, and the fonts have only the straight one.
std::string plainText(const Cell& cell) {
  const std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
  return replaceAll(replaceAll(text, "\u201C", "\""), "\u201D", "\"");
}

}  // namespace

std::string textColumn(std::string_view languageCode) {
  return toLower(replaceAll(languageCode, "-", ""));
}

TextTable textsFromJson(std::string_view json) {
  try {
    return nlohmann::json::parse(json).get<TextTable>();
  } catch (const nlohmann::json::exception& error) {
    trace("the interface texts cannot be read: {}", error.what());
    return {};
  }
}

TextTable textsFromWorksheet(const Worksheet& rows) {
  TextTable texts;
  for (const auto& [id, row] : rows) {
    TextRecord& record = texts[id];
    for (const auto& [column, cell] : row) record[column] = plainText(cell);
  }
  return texts;
}

}  // namespace jolo
