#include "services/store/connection.h"

#include <sqlite3.h>

#include <cmath>

namespace jolo::store {
namespace {

constexpr int LOCK_PATIENCE = 1000;  // ms to wait for another process that has the file
constexpr double LARGEST_EXACT_WHOLE = 0x1p53;

void bindValue(sqlite3_stmt* statement, int place, std::string_view text) {
  // An empty view may point nowhere, which would be stored as NULL.
  sqlite3_bind_text(statement, place, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The columns have no type of their own, so a whole number has to be bound as one to stay one.
void bindValue(sqlite3_stmt* statement, int place, double number) {
  if (number == std::trunc(number) && std::abs(number) < LARGEST_EXACT_WHOLE) {
    sqlite3_bind_int64(statement, place, static_cast<sqlite3_int64>(number));
  } else {
    sqlite3_bind_double(statement, place, number);
  }
}

Connection::Row readRow(sqlite3_stmt* statement) {
  Connection::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  return row;
}

}  // namespace

Connection::Connection(const std::string& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const bool isOpen = sqlite3_open(file.c_str(), &opened) == SQLITE_OK;
  handle_.reset(opened);
  if (isOpen) {
    sqlite3_busy_timeout(opened, LOCK_PATIENCE);
  } else {
    fail();
    handle_.reset();
  }
}

std::optional<std::vector<Connection::Row>> Connection::run(std::string_view sql, std::initializer_list<Value> values) {
  if (!handle_) return std::nullopt;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    return fail();
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int place = 0;
  for (const Value& value : values) std::visit([&](auto held) { bindValue(statement, ++place, held); }, value);

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
  if (status != SQLITE_DONE) return fail();
  return rows;
}

std::nullopt_t Connection::fail() {
  const int code = sqlite3_errcode(handle_.get());
  foundDamage_ = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  error_ = sqlite3_errmsg(handle_.get());
  return std::nullopt;
}

}  // namespace jolo::store
