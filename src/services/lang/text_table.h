// The interface texts: a row for each text id, a column for each language.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/device/journal.h"
#include "services/lang/worksheet.h"

namespace jolo {

using TextRecord = std::map<std::string, std::string, std::less<>>;
using TextTable = std::map<std::string, TextRecord, std::less<>>;

// The column that holds a language: "zh-Hans" is in "zhhans".
std::string textColumn(std::string_view languageCode);

// Every text that can be read of an object of rows of texts, even a damaged one. Each row or text that cannot, and a
// file that is not such an object or breaks off, is reported missing as a part of `file`.
TextTable textsFromJson(std::string_view json, Journal& journal, std::string_view file);
TextTable textsFromWorksheet(const Worksheet& rows);

}  // namespace jolo
