#include "services/store/data_file.h"

#include <algorithm>
#include <optional>

#include "base/console.h"
#include "engine/device/file_lock.h"
#include "engine/device/files.h"
#include "engine/device/read_only_file.h"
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

// A name that a kill during an earlier repair, or another copy that repairs without the lock, left on this very file,
// `damaged` where it was opened, or on a copy of its bytes.
bool isAsideAlready(const fs::path& file, const fs::path& aside, const std::optional<ReadOnlyFile>& damaged) {
  std::error_code failure;
  if (!fs::is_regular_file(fs::symlink_status(aside, failure))) return false;
  if (damaged ? damaged->isAt(aside) : fs::equivalent(file, aside, failure)) return true;
  return fs::file_size(file, failure) == fs::file_size(aside, failure) && !failure && readFile(file) == readFile(aside);
}

// A journal that SQLite could not roll back belongs to the damaged file, and would be played into the new one.
bool handOverJournal(const fs::path& file, const fs::path& aside) {
  const fs::path journal = file.string() + "-journal";
  if (isFree(journal)) return true;
  std::error_code failure;
  fs::rename(journal, aside.string() + "-journal", failure);
  if (failure && isFree(journal)) return true;  // another copy that repairs without the lock has set it aside
  if (failure) trace("the journal of the damaged database cannot be set aside: {}", failure.message());
  return !failure;
}

// The first name beside the file that is free or that the file has already; one that holds anything else (a folder,
// a FIFO, a link that leads nowhere) is passed over.
fs::path asideName(const fs::path& file, const std::optional<ReadOnlyFile>& damaged) {
  fs::path aside = file.string() + ".corrupt";
  for (int n = 2; !isFree(aside) && !isAsideAlready(file, aside, damaged); ++n)
    aside = file.string() + ".corrupt" + std::to_string(n);
  return aside;
}

constexpr int MOST_ASIDE_ATTEMPTS = 3;

// A link costs nothing and is whole at once. Where links cannot be made, a copy serves, on the disk before this
// returns.
std::error_code linkOrCopy(const fs::path& file, const fs::path& aside) {
  std::error_code failure;
  fs::create_hard_link(file, aside, failure);
  if (failure == std::errc::file_exists) return failure;
  if (failure) {
    failure.clear();
    fs::copy_file(file, aside, failure);
    if (!failure && !syncToDisk(aside)) failure = std::make_error_code(std::errc::io_error);
  }
  if (!failure) ownerOnly(aside);
  return failure;
}

// Keeps the damaged file as it was, under a name of its own, while it still has its own name too, before the caller
// goes on to give that name to the new one. `damaged` is the file that was rescued from, where it was opened.
bool keepAside(const fs::path& file, const std::optional<ReadOnlyFile>& damaged) {
  fs::path aside = asideName(file, damaged);
  std::error_code failure;
  // Another copy that repairs without the lock may take the same name at the same moment, and then the next.
  for (int attempt = 1; isFree(aside) && attempt <= MOST_ASIDE_ATTEMPTS; ++attempt) {
    failure = linkOrCopy(file, aside);
    if (failure != std::errc::file_exists) break;
    failure.clear();
    aside = asideName(file, damaged);
  }
  if (failure || isFree(aside)) {
    trace("the damaged database cannot be set aside as {}: {}", aside.filename().string(),
          failure ? failure.message() : "something else takes the name");
    return false;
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

DataFile openOthersRepair(const fs::path& file) {
  trace("another copy of the app has repaired the database meanwhile, and its repair stays");
  return {Connection(file.string())};
}

// The new file is complete before it takes the damaged one's name, and the damaged one keeps its name until then, so
// a repair that is cut short, by a kill or a power cut, is simply done again at the next start. The copy that holds the
// repair lock writes "data.db.new", so any new file there is what a repair cut short left; one that repairs without
// the lock writes a name of its own. Where another copy has replaced the damaged file meanwhile, from the same rows,
// its file stays.
DataFile replaceDamaged(Connection damaged, const fs::path& file, const std::optional<ReadOnlyFile>& examined,
                        bool locked) {
  Connection rescued = rescue(damaged, file);
  damaged = inMemory();  // lets go of the file
  const std::optional<fs::path> repaired = locked ? newFileOf(file) : makeUniqueFile(newFileOf(file).string() + "-");
  if (!repaired) {
    trace("a new database cannot be made beside the damaged one; options and scores will last for this run only");
    return {std::move(rescued)};
  }
  if (locked) removeWithJournal(*repaired);
  bool written = false;
  {
    Connection fresh(repaired->string());
    written = examine(fresh) == Health::Sound && copyAll(rescued, fresh);
    if (!written)
      trace("a new database cannot be written: {}; options and scores will last for this run only", fresh.error());
  }
  ownerOnly(*repaired);
  const auto replacedMeanwhile = [&] { return examined && !examined->isAt(file); };
  std::error_code failure;
  const bool setAside = written && !replacedMeanwhile() && keepAside(file, examined);
  if (written && replacedMeanwhile()) {
    removeWithJournal(*repaired);
    return openOthersRepair(file);
  }
  if (setAside) fs::rename(*repaired, file, failure);
  if (setAside && !failure) {
    if (!syncToDisk(file.parent_path())) trace("the folder of the database cannot be synced after its repair");
    return {Connection(file.string())};
  }
  if (written) trace("the damaged database is left as it is; options and scores will last for this run only");
  if (failure) trace("the new database cannot take the damaged one's name: {}", failure.message());
  removeWithJournal(*repaired);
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
// where that is taken by what is no lock file of the app's own (a folder, a FIFO, a link, another user's file, a file
// that holds anything, another name of "data.db"), the next, "data.db.lock2" and so on, serves, as for a set-aside:
// every copy of the app comes to the same one.
fs::path lockFileOf(const fs::path& file, int n) {
  return file.string() + ".lock" + (n > 1 ? std::to_string(n) : "");
}

constexpr int MOST_LOCK_NAMES = 10;
constexpr std::string_view ALONE = "so it is repaired as if no other copy of the app ran";

// One line for all the names that were passed over, which are always the first ones.
void sayPassedOver(const std::vector<std::string>& names, std::string_view then) {
  constexpr size_t LISTED = 2;
  if (names.empty()) return;
  const std::string listed = names.size() == 1        ? names[0]
                             : names.size() == LISTED ? fmt::format("{} and {}", names[0], names[1])
                                                      : fmt::format("{} to {}", names.front(), names.back());
  trace("{} {} of this app's own, {}", listed, names.size() == 1 ? "is not a lock file" : "are not lock files", then);
}

// Nothing while another copy of the app repairs the file. Where the folder cannot lock, no lock file can be made or
// opened, or every name is taken, the repair goes on without the lock. A name that fails for a reason that passes is
// tried again, never passed over: another copy may hold it.
std::optional<FileLock> takeRepairLock(const fs::path& file, Millis patience) {
  std::vector<std::string> passed;
  for (int n = 1;; ++n) {
    const fs::path path = lockFileOf(file, n);
    const std::string name = path.filename().string();
    FileLock lock = FileLock::take(path, patience, true, FileLock::Only::EmptyFile);
    const std::string locking = fmt::format("so the repair locks {}", name);
    switch (lock.state()) {
      case FileLock::State::Held: sayPassedOver(passed, locking); return lock;
      case FileLock::State::HeldElsewhere: sayPassedOver(passed, locking); return std::nullopt;
      case FileLock::State::Unlockable:
        sayPassedOver(passed, locking);
        trace("the folder of the database cannot lock files, {}", ALONE);
        return lock;
      case FileLock::State::Failing:
        sayPassedOver(passed, locking);
        trace("the lock file {} cannot be opened ({}), {}", name, lock.error(), ALONE);
        return lock;
      case FileLock::State::Refused:
        if (!isFree(path)) break;
        sayPassedOver(passed, locking);
        trace("the lock file {} cannot be made ({}), {}", name, lock.error(), ALONE);
        return lock;
      case FileLock::State::NotAFile: break;
    }
    passed.push_back(name);
    if (n == MOST_LOCK_NAMES) {
      sayPassedOver(passed, ALONE);
      return lock;
    }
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
  // The file that the connection examines, opened before it, so that a repair can tell whether it still has the name.
  std::optional<ReadOnlyFile> examined = ReadOnlyFile::open(file);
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
  if (examined && !examined->isAt(file)) return openOthersRepair(file);
  return replaceDamaged(std::move(connection), file, examined, lock->holds());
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
