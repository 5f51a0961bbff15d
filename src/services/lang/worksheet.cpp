/*
 * Turns the feed's JSON into rows of typed cells, all or nothing: one entry without a title or
 * with a malformed cell voids the whole worksheet.
 */
#include "services/lang/worksheet.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace jolo {
namespace {

using nlohmann::json;

constexpr std::string_view CELL_PREFIX = "gsx$";

std::string textOf(const json& field) {
  return field.at("$t").get<std::string>();
}

WorksheetRow parseRow(const json& entry) {
  WorksheetRow row;
  for (const auto& [name, field] : entry.items()) {
    if (!name.starts_with(CELL_PREFIX)) continue;
    const std::string text = textOf(field);
    if (text.empty()) continue;
    // The stripped text serves only the number test; a cell that fails it keeps its text as it
    // came.
    const std::optional<double> number = parseNumber(strip(text));
    row[name.substr(CELL_PREFIX.size())] = number ? Cell(*number) : Cell(text);
  }
  return row;
}

}  // namespace

std::optional<Worksheet> parseWorksheet(std::string_view feed) {
  try {
    const json document = json::parse(feed);
    Worksheet rows;
    // Of rows that share a title, the last one stays.
    for (const json& entry : document.at("feed").at("entry")) rows[textOf(entry.at("title"))] = parseRow(entry);
    if (rows.empty()) return std::nullopt;
    return rows;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

}  // namespace jolo
