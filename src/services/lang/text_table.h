// The interface texts: a row for each text id, a column for each language.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/lang/worksheet.h"

namespace jolo {

using TextRecord = std::map<std::string, std::string, std::less<>>;
using TextTable = std::map<std::string, TextRecord, std::less<>>;

// The column that holds a language: "zh-Hans" is in "zhhans".
std::string textColumn(std::string_view languageCode);

// Empty, with a console line, for anything but an object of rows of texts.
TextTable textsFromJson(std::string_view json);
TextTable textsFromWorksheet(const Worksheet& rows);

}  // namespace jolo
