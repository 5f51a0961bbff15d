#include "services/store/data_file.h"

#include <algorithm>

#include "base/console.h"
#include "engine/device/files.h"

namespace jolo::store {
namespace {

namespace fs = std::filesystem;

// A file that another program holds counts as one that cannot be written; the connection tells which it was.
enum class Health { Sound, Damaged, Unwritable };

constexpr std::string_view TABLES[] = {
    "CREATE TABLE IF NOT EXISTS hiscores (id INTEGER PRIMARY KEY, game, name, score);",
    "CREATE TABLE IF NOT EXISTS options (id INTEGER PRIMARY KEY, key, value);",
    "CREATE TABLE IF NOT EXISTS news (id INTEGER PRIMARY KEY, date);",
};

// What a row of each table is carried over as, when a file has to be left.
struct Kept {
  std::string_view name;
  std::string_view what;  // for the console
  std::string_view select;
  std::string_view selectBackwards;
  std::string_view insert;
};

// Reading from both ends finds the rows beyond a damaged page too. The row id keeps a row that both reach from
// being carried twice.
constexpr Kept KEPT[] = {
    {"hiscores", "scores", "SELECT id, game, name, score FROM hiscores ORDER BY id;",
     "SELECT id, game, name, score FROM hiscores ORDER BY id DESC;",
     "INSERT OR IGNORE INTO hiscores (id, game, name, score) VALUES (?, ?, ?, ?);"},
    {"options", "options", "SELECT id, key, value FROM options ORDER BY id;",
     "SELECT id, key, value FROM options ORDER BY id DESC;",
     "INSERT OR IGNORE INTO options (id, key, value) VALUES (?, ?, ?);"},
    {"news", "news items", "SELECT id, date FROM news ORDER BY id;", "SELECT id, date FROM news ORDER BY id DESC;",
     "INSERT OR IGNORE INTO news (id, date) VALUES (?, ?);"},
};

// Only a real write finds out that the file, or the journal beside it, is refused. It also tries every column.
constexpr std::string_view TRIAL_WRITE[] = {
    "BEGIN;",
    "INSERT INTO hiscores (game, name, score) VALUES ('', '', 0);",
    "INSERT INTO options (key, value) VALUES ('', '');",
    "INSERT INTO news (date) VALUES ('');",
};

bool runAll(Connection& connection, const auto& statements) {
  return std::ranges::all_of(statements, [&](std::string_view sql) { return connection.run(sql).has_value(); });
}

bool hasRows(Connection& connection, std::string_view sql, std::initializer_list<Connection::Value> values = {}) {
  const auto rows = connection.run(sql, values);
  return rows && !rows->empty();
}

// The store's writes rely on its own tables, with an `id` that numbers new rows, and on nothing refusing a row. The
// rest the trial write finds.
bool hasOwnSchema(Connection& connection) {
  if (hasRows(connection, "SELECT 1 FROM sqlite_schema WHERE type = 'trigger';")) return false;
  for (const Kept& table : KEPT) {
    const auto found = connection.run("SELECT type FROM sqlite_schema WHERE name = ? COLLATE NOCASE;", {table.name});
    if (!found || found->empty()) continue;  // made anew below
    if (found->at(0).at(0) != "table") return false;
    if (!hasRows(connection,
                 "SELECT 1 FROM pragma_table_info(?) WHERE name = 'id' AND pk = 1 AND type = 'INTEGER' "
                 "COLLATE NOCASE;",
                 {table.name}) ||
        hasRows(connection, "SELECT 1 FROM pragma_index_list(?) WHERE \"unique\";", {table.name})) {
      return false;
    }
  }
  return true;
}

Health examine(Connection& connection) {
  const auto verdict = connection.run("PRAGMA quick_check(1);");
  if (!verdict) return connection.foundDamage() ? Health::Damaged : Health::Unwritable;
  if (verdict->at(0).at(0) != "ok" || !hasOwnSchema(connection)) return Health::Damaged;

  const bool writable = runAll(connection, TABLES) && runAll(connection, TRIAL_WRITE);
  connection.rollback();
  if (writable) return Health::Sound;
  return connection.foundDamage() || connection.foundWrongSchema() ? Health::Damaged : Health::Unwritable;
}

Connection inMemory() {
  Connection connection(":memory:");
  runAll(connection, TABLES);
  return connection;
}

// Says on the console what was carried over, table by table.
void carryOver(Connection& from, Connection& to, std::string_view why) {
  std::string carried;
  for (const Kept& table : KEPT) {
    const int rows =
        to.copyRows(from, table.select, table.insert) + to.copyRows(from, table.selectBackwards, table.insert);
    carried += fmt::format("{}{} {}", carried.empty() ? "" : ", ", rows, table.what);
  }
  trace("{}: carried over {}", why, carried);
}

void ownerOnly(const fs::path& file) {
  std::error_code ignored;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

bool setAside(const fs::path& file) {
  std::error_code failure;
  fs::path aside = file.string() + ".corrupt";
  for (int n = 2; fs::exists(aside, failure); ++n) aside = file.string() + ".corrupt" + std::to_string(n);
  fs::rename(file, aside, failure);
  ownerOnly(aside);
  if (!failure) trace("the database was damaged and has been set aside as {}", aside.filename().string());
  return !failure;
}

Connection replaceDamaged(Connection damaged, const fs::path& file) {
  Connection rescued = inMemory();
  carryOver(damaged, rescued, "the database is damaged, or not as this app makes it");
  damaged = inMemory();  // lets go of the file
  if (!setAside(file)) return rescued;

  Connection fresh(file.string());
  if (examine(fresh) != Health::Sound) {
    trace("a new database cannot be written: {}; options and scores will last for this run only", fresh.error());
    return rescued;
  }
  ownerOnly(file);
  for (const Kept& table : KEPT) fresh.copyRows(rescued, table.select, table.insert);
  return fresh;
}

}  // namespace

Connection copyToMemory(Connection& from, const fs::path& file) {
  Connection copy = inMemory();
  constexpr std::string_view WHY = "options and scores will last for this run only";
  if (!from.foundLock()) {
    carryOver(from, copy, WHY);
    return copy;
  }
  // Another program holds the file, and waiting longer would keep the child waiting. What that program last
  // committed is in the file's bytes all the same.
  Connection bytes = Connection::ofBytes(readFile(file).value_or(""));
  carryOver(bytes, copy, fmt::format("{}, as read from a copy of the file", WHY));
  return copy;
}

Connection openDataFile(const fs::path& documents) {
  if (documents.empty()) {
    trace("there is no documents directory; options and scores will last for this run only");
    return inMemory();
  }
  const fs::path file = documents / "data.db";
  Connection connection(file.string());
  switch (examine(connection)) {
    case Health::Sound: ownerOnly(file); return connection;
    case Health::Damaged: return replaceDamaged(std::move(connection), file);
    case Health::Unwritable:
      trace("the database cannot be written: {}", connection.error());
      return copyToMemory(connection, file);
  }
  return inMemory();
}

}  // namespace jolo::store
