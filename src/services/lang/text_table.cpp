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

namespace {

using Json = nlohmann::json;

class RowReader {
 public:
  RowReader(Journal& journal, std::string_view file) : journal_(journal), file_(file) {}

  // Takes each row as soon as it is complete, so that the rows before a damaged one are kept, and drops it from the
  // parser's own document.
  bool take(int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    if (depth == 0 && event == Event::object_start) isObject_ = true;
    if (depth != 1 || !isObject_) return true;
    if (event == Event::key) {
      id_ = parsed.get<std::string>();
      return true;
    }
    if (event != Event::object_end && event != Event::array_end && event != Event::value) return true;
    addRow(parsed);
    return false;
  }

  TextTable finish(bool complete) {
    if (!isObject_) {
      journal_.missing(fmt::format("{}: not an object of rows", file_));
    } else if (!complete) {
      journal_.missing(fmt::format("{}: breaks off after {} rows", file_, texts_.size()));
    }
    return std::move(texts_);
  }

 private:
  void addRow(const Json& row) {
    if (!row.is_object()) return journal_.missing(fmt::format("{}: {}", file_, id_));
    TextRecord& record = texts_[id_];
    for (const auto& [column, text] : row.items()) {
      if (text.is_string()) {
        record[column] = text.get<std::string>();
      } else {
        journal_.missing(fmt::format("{}: {}.{}", file_, id_, column));
      }
    }
  }

  Journal& journal_;
  std::string_view file_;
  TextTable texts_;
  std::string id_;
  bool isObject_ = false;
};

}  // namespace

TextTable textsFromJson(std::string_view json, Journal& journal, std::string_view file) {
  RowReader reader(journal, file);
  const auto take = [&reader](int depth, Json::parse_event_t event, Json& parsed) {
    return reader.take(depth, event, parsed);
  };
  bool complete = true;
  try {
    const Json rest = Json::parse(json, take);  // no more than the top object: the rows went to the reader
  } catch (const Json::exception& error) {
    trace("the interface texts cannot all be read: {}", error.what());
    complete = false;
  }
  return reader.finish(complete);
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
