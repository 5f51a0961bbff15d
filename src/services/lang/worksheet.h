// One worksheet of an online spreadsheet, and how it is read from the service's feed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace jolo {

using Cell = std::variant<std::string, double>;         // a number when the whole text reads as one
using WorksheetRow = std::map<std::string, Cell>;       // by column name; empty cells are left out
using Worksheet = std::map<std::string, WorksheetRow>;  // by row title

// Nothing unless the text is a feed with at least one row.
std::optional<Worksheet> parseWorksheet(std::string_view feed);

}  // namespace jolo
