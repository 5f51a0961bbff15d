/*
 * Runs every read and write as SQL on one connection, which is to the file or to a store in
 * memory. A write goes through change, which tries it as one transaction and, when that is
 * refused, goes on to reopen, repair and at last copy the store to memory. While holder_ is set, a
 * change that succeeds is also queued in unsaved_. saveWaitingChanges replays that queue to the
 * file in its old order and then takes over the file's connection.
 */
#include "services/store/database.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ostream>

#include "base/console.h"
#include "base/text.h"
#include "services/store/data_file.h"

namespace jolo {

namespace {

namespace fs = std::filesystem;

// Every query of scores leaves out what no game can give, which a damaged or edited file may hold: text, NULL, the
// infinities, a negative time, and more than a counter of doubles reaches by adding whole points. BETWEEN, unlike
// abs(), takes the smallest 64-bit integer in its stride.
constexpr double MOST_POINTS = 0x1p53;
// The two placeholders take leastScore and MOST_POINTS, in that order and right after the game, as
// top and rank bind them.
constexpr std::string_view POSSIBLE = "typeof(score) IN ('integer', 'real') AND score BETWEEN ? AND ?";

// A table in ascending order is one of times.
double leastScore(bool isTime) {
  return isTime ? 0 : -MOST_POINTS;
}

using OwnedValue = std::variant<std::string, double>;

// Text is copied, since a view would dangle in the queue once the caller's string is gone.
OwnedValue owned(store::Connection::Value value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
  return std::get<double>(value);
}

// The result borrows the text of `value`, so the queued statement must stay in place until it has
// run.
store::Connection::Value viewOf(const OwnedValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return std::string_view(*text);
  return std::get<double>(value);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Hiscore& row) {
  return out << "{" << row.name << ", " << row.score << "}";
}

Database::Database(const std::filesystem::path& documents) : Database(documents, store::openDataFile(documents)) {}

// An empty directory stays an empty path, and does not become a "data.db" in the working
// directory.
Database::Database(const std::filesystem::path& documents, store::DataFile opened)
    : file_(documents.empty() ? documents : documents / "data.db"),
      connection_(std::move(opened.connection)),
      holder_(opened.holder) {}

// The last try for queued changes. If stopWaiting has given them up, holder_ is already empty and
// no second message follows.
Database::~Database() {
  saveWaitingChanges(store::Connection::LOCK_PATIENCE);
  if (hasWaitingChanges()) trace("the database is still held by {}; this run's changes are lost", holder_);
}

// If a key has several rows, the highest id wins: of ids 3 and 7, the value of 7 is returned.
std::optional<std::string> Database::getOption(std::string_view key) {
  const auto rows = read("SELECT value FROM options WHERE key = ? ORDER BY id;", {key});
  if (rows.empty()) return std::nullopt;
  return rows.back()[0];
}

// The fallback stands in for a missing row or a failed read; a stored empty text is returned as it
// is.
std::string Database::getOption(std::string_view key, std::string_view fallback) {
  return getOption(key).value_or(std::string(fallback));
}

// One change, so that no crash or full disk can come between losing the old value and keeping the new.
void Database::setOption(std::string_view key, std::string_view value) {
  change({{"DELETE FROM options WHERE key = ?;", {key}},
          {"INSERT INTO options (key, value) VALUES (?, ?);", {key, value}}});
}

// Keeps seven significant digits: 0.123456789 becomes 0.1234568, and 12345678 becomes
// 1.234568e+07. A count that must stay exact goes in as text, as in incrementMenuVisitCount.
void Database::setOption(std::string_view key, double value) {
  setOption(key, fmt::format("{:.7g}", value));
}

std::optional<double> Database::getNumber(std::string_view key, double lowest, double highest) {
  const std::optional<double> number = parseNumber(getOption(key, ""));
  // An empty optional compares as less than any number, so it fails the first test; the second
  // alone would let it through.
  return number >= lowest && number <= highest ? number : std::nullopt;
}

std::optional<std::string> Database::getChoice(std::string_view key, const std::vector<std::string_view>& choices) {
  const std::optional<std::string> value = getOption(key);
  return value && std::ranges::count(choices, *value) > 0 ? value : std::nullopt;
}

void Database::submit(std::string_view game, std::string_view name, double score) {
  change({{"INSERT INTO hiscores (game, name, score) VALUES (?, ?, ?);", {game, name, score}}});
}

std::vector<Hiscore> Database::top(std::string_view game, int limit, bool descending) {
  // Only fixed text is formatted into the SQL, and the values are bound. Among equal scores the
  // lower id comes first.
  const std::string sql =
      fmt::format("SELECT name, score FROM hiscores WHERE game = ? AND {} ORDER BY score {}, id LIMIT ?;", POSSIBLE,
                  descending ? "DESC" : "ASC");
  std::vector<Hiscore> best;
  for (const auto& row : read(sql, {game, leastScore(!descending), MOST_POINTS, static_cast<double>(limit)})) {
    best.push_back({row[0], parseNumber(row[1]).value_or(0)});
  }
  return best;
}

// An equal score counts too, so with times 900, 1000 and 1200 stored, 1000 has rank 2. A failed
// read gives 0.
int Database::rank(std::string_view game, double score, ScoreType type) {
  const std::string sql = fmt::format("SELECT count(*) FROM hiscores WHERE game = ? AND {} AND score {} ?;", POSSIBLE,
                                      type == ScoreType::Time ? "<=" : ">=");
  const auto rows = read(sql, {game, leastScore(type == ScoreType::Time), MOST_POINTS, score});
  return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

void Database::resetScores() {
  change({{"DELETE FROM hiscores;", {}}});
}

int Database::incrementMenuVisitCount() {
  // One below the largest int, so that adding 1 cannot overflow. A stored 2147483647 is out of
  // range, counts as absent, and the count starts again at 1.
  constexpr int MOST_VISITS = std::numeric_limits<int>::max() - 1;
  const int visits = static_cast<int>(getNumber(option::MENU_VISITS, 0, MOST_VISITS).value_or(0)) + 1;
  setOption(option::MENU_VISITS, std::to_string(visits));
  return visits;
}

bool Database::newsflashHasBeenViewed(std::string_view date) {
  return !read("SELECT id FROM news WHERE date = ?;", {date}).empty();
}

void Database::viewNewsflash(std::string_view date) {
  change({{"INSERT INTO news (date) VALUES (?);", {date}}});
}

void Database::change(std::initializer_list<Statement> statements) {
  // Older changes go first, so that this one lands after them if the file is free again.
  saveWaitingChanges(0);  // the child is waiting
  if (tryChange(statements)) return keepUnsaved(statements);
  trace("the database could not be written: {}", connection_.error());
  if (!connection_.isFile()) return;
  // A moved file is dealt with before any repair, because the repair works on whatever has the
  // name now.
  if (connection_.foundMoved()) {
    reopen();
    if (tryChange(statements)) return keepUnsaved(statements);
    if (!connection_.isFile()) return;
  }
  // The repair only tried the statements and kept nothing, so they have to run again on the new
  // connection.
  if (repairRefusingFile(statements) && tryChange(statements)) return keepUnsaved(statements);
  if (!connection_.isFile()) return;
  // The copy reads through the old connection, so it must be finished before that one is replaced.
  store::DataFile copy = store::copyToMemory(connection_, file_);
  connection_ = std::move(copy.connection);
  holder_ = copy.holder;
  if (tryChange(statements)) keepUnsaved(statements);
}

void Database::reopen() {
  std::error_code failure;
  if (fs::exists(file_, failure)) {
    trace("the database was replaced while this copy of the app ran, so it is opened again by its name");
  } else {
    trace("the database was deleted while this copy of the app ran, so a new one is made by its name");
  }
  store::DataFile opened = store::openDataFile(file_.parent_path());
  connection_ = std::move(opened.connection);
  holder_ = opened.holder;
}

bool Database::repairRefusingFile(std::initializer_list<Statement> statements) {
  // The flag is set before the repair, so a repair that does not help is not repeated at each
  // write. A refusal for any other reason returns false, and change falls back to memory.
  if (repairedForWrites_ || !(connection_.foundWrongSchema() || connection_.foundDamage())) return false;
  repairedForWrites_ = true;
  trace("the database refuses what the app writes, so it is repaired as a damaged one is");
  store::DataFile repaired = store::repairDataFile(
      file_, [statements](store::Connection& file) { return runTogether(file, statements, false); });
  connection_ = std::move(repaired.connection);
  holder_ = repaired.holder;
  return true;
}

// Called only after the change has succeeded on connection_, so the queue holds nothing that the
// run itself does not show.
void Database::keepUnsaved(std::initializer_list<Statement> statements) {
  if (!hasWaitingChanges()) return;
  std::vector<Unsaved>& change = unsaved_.emplace_back();
  for (const Statement& statement : statements) {
    Unsaved& kept = change.emplace_back(Unsaved{std::string(statement.sql), {}});
    for (const store::Connection::Value& value : statement.values) kept.values.push_back(owned(value));
  }
}

void Database::saveWaitingChanges(int patience) {
  if (!hasWaitingChanges()) return;
  std::optional<store::DataFile> opened = store::openWhenFree(file_, patience);
  // Checked before isFile, as a copy made while the file is still held means wait, not give up.
  // The queue stays for a later call.
  if (!opened || opened->heldElsewhere()) return;
  if (!opened->connection.isFile()) return stopWaiting("the file cannot be repaired");
  store::Connection& file = opened->connection;
  const auto run = [&file](const Unsaved& statement) {
    std::vector<store::Connection::Value> values;
    for (const OwnedValue& value : statement.values) values.push_back(viewOf(value));
    return file.run(statement.sql, values).has_value();
  };
  // The whole queue is one transaction, so a failure part way leaves nothing in the file, and a
  // later replay stores no change twice.
  bool saved = file.run("BEGIN;").has_value();
  for (const auto& change : unsaved_) saved = saved && std::ranges::all_of(change, run);
  if (!saved || !file.run("COMMIT;")) {
    file.rollback();
    // A lock may pass, so the queue is kept; any other failure ends the waiting.
    if (!file.foundLock()) stopWaiting(file.error());
    return;
  }
  trace("the database can be written again, and now keeps what this run changed ({} changes)", unsaved_.size());
  // The store in memory is given up only now, after the commit; from here on reads come from the
  // file.
  connection_ = std::move(file);
  holder_ = {};
  unsaved_.clear();
}

// What this run changed stays in memory, where it has been all along.
void Database::stopWaiting(std::string_view why) {
  // With holder_ empty, later changes are not queued and the file is not tried again; connection_
  // stays as it is.
  trace("the database is free again, but this run's changes cannot reach it ({}); they last until the app closes", why);
  holder_ = {};
  unsaved_.clear();
}

bool Database::tryChange(std::initializer_list<Statement> statements) {
  return runTogether(connection_, statements, true);
}

bool Database::runTogether(store::Connection& connection, std::initializer_list<Statement> statements, bool commit) {
  const auto run = [&connection](const Statement& statement) {
    return connection.run(statement.sql, statement.values).has_value();
  };
  // The chain stops at the first failure, so COMMIT runs only after every statement has succeeded.
  const bool stored = run({"BEGIN;", {}}) && std::ranges::all_of(statements, run) && (!commit || run({"COMMIT;", {}}));
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
  if (!stored || !commit) connection.rollback();
  return stored;
}

// Callers cannot tell a failed query from one that matches nothing: both give no rows.
std::vector<store::Connection::Row> Database::read(std::string_view sql, Values values) {
  if (auto rows = connection_.run(sql, values)) return std::move(*rows);
  trace("the database could not be read: {}", connection_.error());
  return {};
}

}  // namespace jolo
