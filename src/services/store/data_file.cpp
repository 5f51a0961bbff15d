#include "services/store/data_file.h"

#include <algorithm>
#include <optional>

#include "base/console.h"
#include "engine/device/file_lock.h"
#include "engine/device/files.h"
#include "services/store/committed_copy.h"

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
    // A score column declared TEXT turned every number into its text. Only a text that is exactly how SQLite writes
    // a number goes back to being one.
    {"hiscores", "scores",
     "SELECT id, game, name, CASE WHEN typeof(score) = 'text' AND CAST(CAST(score AS NUMERIC) AS TEXT) = score "
     "THEN CAST(score AS NUMERIC) ELSE score END FROM hiscores ORDER BY id;",
     "SELECT id, game, name, CASE WHEN typeof(score) = 'text' AND CAST(CAST(score AS NUMERIC) AS TEXT) = score "
     "THEN CAST(score AS NUMERIC) ELSE score END FROM hiscores ORDER BY id DESC;",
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

// A declared type other than none or BLOB gives a column an affinity, which turns what is stored into text or a
// number: scores in a TEXT column would never be shown again. These are SQLite's own rules for it, in their order.
constexpr std::string_view CONVERTING_COLUMN =
    "SELECT 1 FROM pragma_table_info(?) WHERE name <> 'id' COLLATE NOCASE AND type <> '' AND "
    "(instr(upper(type), 'INT') OR instr(upper(type), 'CHAR') OR instr(upper(type), 'CLOB') OR "
    "instr(upper(type), 'TEXT') OR NOT instr(upper(type), 'BLOB'));";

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
        hasRows(connection, "SELECT 1 FROM pragma_index_list(?) WHERE \"unique\";", {table.name}) ||
        hasRows(connection, CONVERTING_COLUMN, {table.name})) {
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

// Nothing at all has the name, not even a link that leads nowhere.
bool isFree(const fs::path& name) {
  std::error_code failure;
  return fs::symlink_status(name, failure).type() == fs::file_type::not_found;
}

// A name that a kill during an earlier repair left on this very file, or on a copy of its bytes.
bool isAsideAlready(const fs::path& file, const fs::path& aside) {
  std::error_code failure;
  if (!fs::is_regular_file(fs::symlink_status(aside, failure))) return false;
  if (fs::equivalent(file, aside, failure)) return true;
  return fs::file_size(file, failure) == fs::file_size(aside, failure) && !failure && readFile(file) == readFile(aside);
}

// A journal that SQLite could not roll back belongs to the damaged file, and would be played into the new one.
bool handOverJournal(const fs::path& file, const fs::path& aside) {
  const fs::path journal = file.string() + "-journal";
  if (isFree(journal)) return true;
  std::error_code failure;
  fs::rename(journal, aside.string() + "-journal", failure);
  if (failure) trace("the journal of the damaged database cannot be set aside: {}", failure.message());
  return !failure;
}

// The first name beside the file that is free or that the file has already; one that holds anything else (a folder,
// a FIFO, a link that leads nowhere) is passed over.
fs::path asideName(const fs::path& file) {
  fs::path aside = file.string() + ".corrupt";
  for (int n = 2; !isFree(aside) && !isAsideAlready(file, aside); ++n)
    aside = file.string() + ".corrupt" + std::to_string(n);
  return aside;
}

// Keeps the damaged file as it was, under a name of its own, while it still has its own name too: a link costs nothing
// and is whole at once. Where links cannot be made, a copy serves. Either is on the disk before the caller goes on to
// give the damaged file's name to the new one.
bool keepAside(const fs::path& file) {
  std::error_code failure;
  const fs::path aside = asideName(file);
  if (isFree(aside)) {
    fs::create_hard_link(file, aside, failure);
    const bool copied = static_cast<bool>(failure);
    if (copied) fs::copy_file(file, aside, failure);
    if (!failure) ownerOnly(aside);
    if (copied && !failure && !syncToDisk(aside)) failure = std::make_error_code(std::errc::io_error);
    if (failure) {
      trace("the damaged database cannot be set aside as {}: {}", aside.filename().string(), failure.message());
      return false;
    }
  }
  if (!handOverJournal(file, aside)) return false;
  if (!syncToDisk(file.parent_path())) {
    trace("the folder of the database cannot be synced; the damaged database is not set aside");
    return false;
  }
  trace("the database was damaged and has been set aside as {}", aside.filename().string());
  return true;
}

// SQLite reads on past a size that the file no longer reaches, and past a schema it cannot make sense of, only when
// the schema may be written. Nothing is written through this connection.
void readPastDamage(Connection& connection) {
  connection.run("PRAGMA writable_schema = ON;");
}

// Where only the file's tag is damaged, a copy with the tag written back gives every row.
std::optional<CommittedCopy> withHeaderTag(const fs::path& file) {
  CommittedCopy copy = CommittedCopy::of(file);
  if (!copy.tagWrittenBack()) return std::nullopt;
  readPastDamage(copy.connection());
  return copy;
}

// It can be read while another program holds or writes the file, and where its journal cannot be rolled back.
CommittedCopy readCommitted(const fs::path& file) {
  CommittedCopy copy = CommittedCopy::of(file);
  readPastDamage(copy.connection());
  return copy;
}

Connection rescue(Connection& damaged, const fs::path& file) {
  constexpr std::string_view WHY = "the database is damaged, or not as this app makes it";
  Connection rescued = inMemory();
  readPastDamage(damaged);
  carryOver(damaged, rescued, WHY);
  if (std::optional<CommittedCopy> copy = withHeaderTag(file))
    carryOver(copy->connection(), rescued, fmt::format("{}, with its header tag written back{}", WHY, copy->how()));
  return rescued;
}

// All the rows in one transaction, so that a file that has them at all has every one.
bool copyAll(Connection& from, Connection& to) {
  if (!to.run("BEGIN;")) return false;
  for (const Kept& table : KEPT) {
    const auto rows = from.run(fmt::format("SELECT count(*) FROM {};", table.name));
    if (!rows || to.copyRows(from, table.select, table.insert) != std::stoi(rows->at(0).at(0))) {
      to.rollback();
      return false;
    }
  }
  return to.run("COMMIT;").has_value();
}

void removeWithJournal(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  fs::remove(file.string() + "-journal", ignored);
}

fs::path newFileOf(const fs::path& file) {
  return file.string() + ".new";
}

// The new file is complete before it takes the damaged one's name, and the damaged one keeps its name until then, so
// a repair that is cut short, by a kill or a power cut, is simply done again at the next start. Only the copy that
// holds the repair lock comes here, so any new file there is what a repair cut short left.
DataFile replaceDamaged(Connection damaged, const fs::path& file) {
  Connection rescued = rescue(damaged, file);
  damaged = inMemory();  // lets go of the file
  const fs::path repaired = newFileOf(file);
  removeWithJournal(repaired);
  bool written = false;
  {
    Connection fresh(repaired.string());
    written = examine(fresh) == Health::Sound && copyAll(rescued, fresh);
    if (!written)
      trace("a new database cannot be written: {}; options and scores will last for this run only", fresh.error());
  }
  ownerOnly(repaired);
  std::error_code failure;
  const bool setAside = written && keepAside(file);
  if (setAside) fs::rename(repaired, file, failure);
  if (setAside && !failure) {
    if (!syncToDisk(file.parent_path())) trace("the folder of the database cannot be synced after its repair");
    return {Connection(file.string())};
  }
  if (written) trace("the damaged database is left as it is; options and scores will last for this run only");
  if (failure) trace("the new database cannot take the damaged one's name: {}", failure.message());
  removeWithJournal(repaired);
  return {std::move(rescued)};
}

// Another program holds the file, and waiting longer would keep the child waiting. What that program last committed
// is in the file's bytes all the same.
DataFile heldCopy(const fs::path& file, std::string_view who) {
  DataFile copy{inMemory(), who};
  CommittedCopy committed = readCommitted(file);
  carryOver(committed.connection(), copy.connection,
            fmt::format("the database is held by {}, and this run's changes wait in memory until it lets go; read "
                        "from a copy of the file{}",
                        who, committed.how()));
  return copy;
}

// The lock lies on a file of its own, opened for writing, as the locks of a network share need. One on "data.db" itself
// would be SQLite's business, and lost whenever the app closes a connection to it. The first name is "data.db.lock";
// where that is taken by what is no plain file that this app may write (a folder, a FIFO, a link, another user's
// file), the next, "data.db.lock2" and so on, serves, as for a set-aside: every copy of the app comes to the same one.
fs::path lockFileOf(const fs::path& file, int n) {
  return file.string() + ".lock" + (n > 1 ? std::to_string(n) : "");
}

constexpr int MOST_LOCK_NAMES = 10;
constexpr std::string_view ALONE = "so it is repaired as if no other copy of the app ran";

// Nothing while another copy of the app repairs the file. Where the folder cannot lock, or no lock file can be made,
// the repair goes on without the lock.
std::optional<FileLock> takeRepairLock(const fs::path& file, Millis patience) {
  for (int n = 1;; ++n) {
    const fs::path name = lockFileOf(file, n);
    FileLock lock = FileLock::take(name, patience, true);
    switch (lock.state()) {
      case FileLock::State::Held: return lock;
      case FileLock::State::HeldElsewhere: return std::nullopt;
      case FileLock::State::Unlockable: trace("the folder of the database cannot lock files, {}", ALONE); return lock;
      case FileLock::State::Refused:
        if (!isFree(name)) break;
        trace("the lock file {} cannot be made ({}), {}", name.filename().string(), lock.error(), ALONE);
        return lock;
      case FileLock::State::NotAFile: break;
    }
    if (n == MOST_LOCK_NAMES) {
      trace("no name for a lock file is free beside the database, {}", ALONE);
      return lock;
    }
    trace("{} is not a plain file that this app may write, so the repair locks {}", name.filename().string(),
          lockFileOf(file, n + 1).filename().string());
  }
}

constexpr std::string_view ANOTHER_PROGRAM = "another program";
constexpr std::string_view ANOTHER_COPY = "another copy of the app, which is repairing it";

// One copy of the app at a time repairs the file. Another one that started with it waits a little, and then reads
// the repaired file; one that waits in vain reads the file's bytes, and its changes wait as for a program's lock. A
// file that has refused a write is repaired though it passes the trial write, unless it takes that write now.
DataFile repairOnce(const fs::path& file, Millis patience,
                    const std::function<bool(Connection&)>& takesTheWrite = nullptr) {
  const std::optional<FileLock> lock = takeRepairLock(file, patience);
  Connection connection(file.string(), std::min(static_cast<int>(patience), Connection::LOCK_PATIENCE));
  switch (examine(connection)) {
    case Health::Sound:
      if (!takesTheWrite || takesTheWrite(connection)) return {std::move(connection)};  // repaired meanwhile
      break;
    case Health::Damaged: break;
    case Health::Unwritable:
      if (connection.foundLock()) return heldCopy(file, ANOTHER_PROGRAM);
      trace("the database cannot be written: {}", connection.error());
      return copyToMemory(connection, file);
  }
  if (!lock) return heldCopy(file, ANOTHER_COPY);
  return replaceDamaged(std::move(connection), file);
}

// A kill can find a repaired file ready under its new name, with no file left under the old one, only if something
// else took that away: the repaired one is all there is, and takes the name. Where it cannot, the run reads it.
std::optional<DataFile> finishCutRepair(const fs::path& file, Millis patience) {
  std::error_code absent;
  if (fs::exists(file, absent) || !fs::exists(newFileOf(file), absent)) return std::nullopt;
  const std::optional<FileLock> lock = takeRepairLock(file, patience);
  if (!lock || fs::exists(file, absent)) return std::nullopt;
  Connection repaired(newFileOf(file).string());
  if (examine(repaired) != Health::Sound) return std::nullopt;
  std::error_code failure;
  fs::rename(newFileOf(file), file, failure);
  if (failure) {
    trace("the repaired database cannot take its name from {}: {}", newFileOf(file).filename().string(),
          failure.message());
    return copyToMemory(repaired, file);
  }
  syncToDisk(file.parent_path());
  trace("the database had been repaired, and takes its name from {}", newFileOf(file).filename().string());
  return std::nullopt;
}

constexpr Millis REPAIR_PATIENCE = 3000;  // far longer than a repair of any family's scores takes

}  // namespace

// A file that cannot be written where it lies, beside a journal that has to be rolled back first, cannot be read
// there either. Where there is no file, there is nothing to read.
DataFile copyToMemory(Connection& from, const fs::path& file) {
  if (from.foundLock()) return heldCopy(file, ANOTHER_PROGRAM);
  DataFile copy{inMemory()};
  constexpr std::string_view WHY = "options and scores will last for this run only";
  if (isFree(file) || from.run("SELECT count(*) FROM sqlite_schema;")) {
    carryOver(from, copy.connection, WHY);
  } else {
    CommittedCopy committed = readCommitted(file);
    carryOver(committed.connection(), copy.connection,
              fmt::format("{}; read from a copy of the file{}", WHY, committed.how()));
  }
  return copy;
}

DataFile openDataFile(const fs::path& documents) {
  if (documents.empty()) {
    trace("there is no documents directory; options and scores will last for this run only");
    return {inMemory()};
  }
  const fs::path file = documents / "data.db";
  if (std::optional<DataFile> unnamed = finishCutRepair(file, REPAIR_PATIENCE)) return std::move(*unnamed);
  Connection connection(file.string());
  switch (examine(connection)) {
    case Health::Sound: ownerOnly(file); return {std::move(connection)};
    case Health::Damaged: return repairOnce(file, REPAIR_PATIENCE);
    case Health::Unwritable:
      trace("the database cannot be written: {}", connection.error());
      return copyToMemory(connection, file);
  }
  return {inMemory()};
}

DataFile repairDataFile(const fs::path& file, const std::function<bool(Connection&)>& takesTheWrite) {
  return repairOnce(file, REPAIR_PATIENCE, takesTheWrite);
}

std::optional<DataFile> openWhenFree(const fs::path& file, int patience) {
  Connection connection(file.string(), patience);
  switch (examine(connection)) {
    case Health::Sound: return DataFile{std::move(connection)};
    case Health::Unwritable: return std::nullopt;
    case Health::Damaged: return repairOnce(file, patience);
  }
  return std::nullopt;
}

}  // namespace jolo::store
