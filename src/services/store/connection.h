// The little of SQLite that the store needs. Values only ever reach a statement as bound parameters.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace jolo::store {

class Connection {
 public:
  using Value = std::variant<std::string_view, double>;
  using Row = std::vector<std::string>;  // every column as text

  explicit Connection(const std::string& file);

  // Nothing when the statement failed; otherwise its rows, if any.
  std::optional<std::vector<Row>> run(std::string_view sql, std::initializer_list<Value> values = {});

  // About the latest statement that failed.
  const std::string& error() const { return error_; }
  bool foundDamage() const { return foundDamage_; }

 private:
  std::nullopt_t fail();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::string error_;
  bool foundDamage_ = false;
};

}  // namespace jolo::store
