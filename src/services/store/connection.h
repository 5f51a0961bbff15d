// The little of SQLite that the store needs. Values only ever reach a statement as bound parameters.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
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

  static constexpr int LOCK_PATIENCE = 1000;  // ms to wait for another program that has the file

  explicit Connection(const std::string& file, int patience = LOCK_PATIENCE);
  // A private database in memory that starts as a copy of a file's bytes, for reading a file that cannot be opened.
  static Connection ofBytes(const std::string& bytes);
  // A file of a file system that has been registered with SQLite by that name, opened to be read and written.
  static Connection throughFileSystem(const std::string& file, const std::string& fileSystem);

  // Nothing when the statement failed; otherwise its rows, if any.
  std::optional<std::vector<Row>> run(std::string_view sql, std::span<const Value> values);
  std::optional<std::vector<Row>> run(std::string_view sql, std::initializer_list<Value> values = {}) {
    return run(sql, std::span(values.begin(), values.size()));
  }

  // Inserts every row that `select` reads from `from` with `insert`, which takes the columns in their order and keeps
  // their types. Stops at the first row that cannot be read, and returns how many were inserted.
  int copyRows(Connection& from, std::string_view select, std::string_view insert);

  // False for a database in memory.
  bool isFile() const;

  // Ends a transaction that is still open, and leaves what is known of the latest failure as it was.
  void rollback();

  // About the latest statement that failed.
  const std::string& error() const { return error_; }
  bool foundDamage() const;
  bool foundLock() const;
  // Whether the file was moved away from its name, as a repair by another copy of the app does, since it was opened.
  bool foundMoved() const;
  // Whether it failed because of what the file holds (its tables, columns or triggers) rather than where it lies.
  bool foundWrongSchema() const;

 private:
  Connection();
  std::nullopt_t fail();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::string error_;
  int failure_ = 0;  // the extended result code of the latest failure
};

}  // namespace jolo::store
