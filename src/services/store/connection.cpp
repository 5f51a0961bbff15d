/*
 * Wraps one SQLite handle: it opens a database by path, from bytes or through a named file system,
 * runs statements and copies rows between two connections. Statements are prepared afresh for each
 * call and finalized when it ends. An open that fails leaves the handle null, which later calls
 * check before they use it. Failures pass through one function that stores SQLite's code and
 * message, and the `found...` questions sort that stored code; a later success does not clear it.
 */
#include "services/store/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace jolo::store {
namespace {

// Below 2^53 a double holds every whole number exactly, so the cast to a 64-bit integer loses
// nothing.
constexpr double LARGEST_EXACT_WHOLE = 0x1p53;

void bindValue(sqlite3_stmt* statement, int place, std::string_view text) {
  // An empty view may point nowhere, which would be stored as NULL.
  sqlite3_bind_text(statement, place, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The columns have no type of their own, so a whole number has to be bound as one to stay one.
void bindValue(sqlite3_stmt* statement, int place, double number) {
  // 3.0 is bound as the integer 3, and 2.5 as a real. Infinity equals its own truncation but fails
  // the range test, and NaN fails the first test, so neither reaches the cast.
  if (number == std::trunc(number) && std::abs(number) < LARGEST_EXACT_WHOLE) {
    sqlite3_bind_int64(statement, place, static_cast<sqlite3_int64>(number));
  } else {
    sqlite3_bind_double(statement, place, number);
  }
}

Connection::Row readRow(sqlite3_stmt* statement) {
  Connection::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // SQL NULL comes back as a null pointer and is turned into an empty string, so callers cannot
    // tell the two apart.
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  return row;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* handle, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  return {statement, sqlite3_finalize};
}

}  // namespace

Connection::Connection() : handle_(nullptr, sqlite3_close) {}

Connection::Connection(const std::string& file, int patience) : Connection() {
  sqlite3* opened = nullptr;
  const bool isOpen = sqlite3_open(file.c_str(), &opened) == SQLITE_OK;
  // SQLite usually hands out a handle even when opening fails, and it has to be closed all the
  // same.
  handle_.reset(opened);
  if (isOpen) {
    sqlite3_busy_timeout(opened, patience);
  } else {
    // The message is read from the handle, so this comes before the reset.
    fail();
    handle_.reset();
  }
}

Connection Connection::ofBytes(const std::string& bytes) {
  Connection copy(":memory:");
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  // Zero bytes give a null buffer too, and the result is then an empty database in memory.
  if (!copy.handle_ || !buffer) {
    sqlite3_free(buffer);
    return copy;
  }
  std::copy(bytes.begin(), bytes.end(), buffer);
  // SQLite owns the buffer from here on, whether or not it takes it.
  if (sqlite3_deserialize(copy.handle_.get(), "main", buffer, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK) {
    copy.fail();
  }
  return copy;
}

Connection Connection::throughFileSystem(const std::string& file, const std::string& fileSystem) {
  Connection connection;
  sqlite3* opened = nullptr;
  const bool isOpen = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, fileSystem.c_str()) == SQLITE_OK;
  connection.handle_.reset(opened);
  if (!isOpen) {
    connection.fail();
    connection.handle_.reset();
  }
  return connection;
}

std::optional<std::vector<Connection::Row>> Connection::run(std::string_view sql, std::span<const Value> values) {
  if (!handle_) return std::nullopt;
  const Statement prepared = prepare(handle_.get(), sql);
  sqlite3_stmt* statement = prepared.get();
  if (!statement) return fail();

  int place = 0;
  // Parameters count from 1, hence the increment first. Text is bound without a copy, so what the
  // views point to must last until the statement is finalized.
  for (const Value& value : values) std::visit([&](auto held) { bindValue(statement, ++place, held); }, value);

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
  if (status != SQLITE_DONE) return fail();
  return rows;
}

// A failure is recorded on the connection it belongs to: reading on `from`, writing on this one.
// Rows inserted before it stay and are counted.
int Connection::copyRows(Connection& from, std::string_view select, std::string_view insert) {
  if (!handle_ || !from.handle_) return 0;
  const Statement reading = prepare(from.handle_.get(), select);
  if (!reading) {
    from.fail();
    return 0;
  }
  const Statement writing = prepare(handle_.get(), insert);
  if (!writing) {
    fail();
    return 0;
  }

  int copied = 0;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(reading.get())) == SQLITE_ROW) {
    for (int column = 0; column < sqlite3_column_count(reading.get()); ++column) {
      sqlite3_bind_value(writing.get(), column + 1, sqlite3_column_value(reading.get(), column));
    }
    if (sqlite3_step(writing.get()) != SQLITE_DONE) {
      fail();
      return copied;
    }
    copied += sqlite3_changes(handle_.get());  // none for a row that is there already
    // A statement that has been stepped takes new bindings only after a reset.
    sqlite3_reset(writing.get());
  }
  if (status != SQLITE_DONE) from.fail();
  return copied;
}

bool Connection::isFile() const {
  const char* name = handle_ ? sqlite3_db_filename(handle_.get(), "main") : nullptr;
  return name && *name;
}

void Connection::rollback() {
  // Autocommit is off only inside a transaction. Calling SQLite directly, not through `run`, keeps
  // the stored failure untouched.
  if (handle_ && !sqlite3_get_autocommit(handle_.get()))
    sqlite3_exec(handle_.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
}

namespace {

int primary(int extended) {
  constexpr int PRIMARY_PART = 0xFF;
  // The low byte is the general code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is SQLITE_BUSY.
  return extended & PRIMARY_PART;
}

}  // namespace

bool Connection::foundDamage() const {
  const int failure = primary(failure_);
  return failure == SQLITE_CORRUPT || failure == SQLITE_NOTADB;
}

bool Connection::foundLock() const {
  const int failure = primary(failure_);
  return failure == SQLITE_BUSY || failure == SQLITE_LOCKED;
}

bool Connection::foundMoved() const {
  // Compared whole, since its low byte is shared by every read-only failure.
  return failure_ == SQLITE_READONLY_DBMOVED;
}

// A missing column, a view in a table's place, a trigger or a constraint that refuses: the file is not as the store
// made it. Everything else that stops a write (a full disk, a read-only file or folder, a lock) is about its place.
bool Connection::foundWrongSchema() const {
  const int failure = primary(failure_);
  return failure == SQLITE_ERROR || failure == SQLITE_CONSTRAINT || failure == SQLITE_MISMATCH;
}

// Must run before another call on the handle replaces its error. The return value lets `run` fail
// in one statement.
std::nullopt_t Connection::fail() {
  failure_ = sqlite3_extended_errcode(handle_.get());
  error_ = sqlite3_errmsg(handle_.get());
  return std::nullopt;
}

}  // namespace jolo::store
