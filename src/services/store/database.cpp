#include "services/store/database.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/console.h"
#include "base/text.h"
#include "services/store/data_file.h"

namespace jolo {

namespace {

// Every query of scores leaves out text, NULL and the infinities, which a damaged or edited file may hold:
// "typeof(score) IN ('integer', 'real') AND abs(score) <= ?", bound to the largest finite number.
constexpr double LARGEST_SCORE = std::numeric_limits<double>::max();

}  // namespace

Database::Database(const std::filesystem::path& documents)
    : file_(documents.empty() ? documents : documents / "data.db"), connection_(store::openDataFile(documents)) {}

std::optional<std::string> Database::getOption(std::string_view key) {
  const auto rows = read("SELECT value FROM options WHERE key = ? ORDER BY id;", {key});
  if (rows.empty()) return std::nullopt;
  return rows.back()[0];
}

std::string Database::getOption(std::string_view key, std::string_view fallback) {
  return getOption(key).value_or(std::string(fallback));
}

// One change, so that no crash or full disk can come between losing the old value and keeping the new.
void Database::setOption(std::string_view key, std::string_view value) {
  change({{"DELETE FROM options WHERE key = ?;", {key}},
          {"INSERT INTO options (key, value) VALUES (?, ?);", {key, value}}});
}

void Database::setOption(std::string_view key, double value) {
  setOption(key, fmt::format("{:.7g}", value));
}

std::optional<double> Database::getNumber(std::string_view key, double lowest, double highest) {
  const std::optional<double> number = parseNumber(getOption(key, ""));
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
  const char* sql = descending ? "SELECT name, score FROM hiscores WHERE game = ? AND typeof(score) IN ('integer', "
                                 "'real') AND abs(score) <= ? ORDER BY score DESC, id LIMIT ?;"
                               : "SELECT name, score FROM hiscores WHERE game = ? AND typeof(score) IN ('integer', "
                                 "'real') AND abs(score) <= ? ORDER BY score ASC, id LIMIT ?;";
  std::vector<Hiscore> best;
  for (const auto& row : read(sql, {game, LARGEST_SCORE, static_cast<double>(limit)})) {
    best.push_back({row[0], parseNumber(row[1]).value_or(0)});
  }
  return best;
}

int Database::rank(std::string_view game, double score, ScoreType type) {
  const char* sql = type == ScoreType::Time ? "SELECT count(*) FROM hiscores WHERE game = ? AND typeof(score) IN "
                                              "('integer', 'real') AND abs(score) <= ? AND score <= ?;"
                                            : "SELECT count(*) FROM hiscores WHERE game = ? AND typeof(score) IN "
                                              "('integer', 'real') AND abs(score) <= ? AND score >= ?;";
  const auto rows = read(sql, {game, LARGEST_SCORE, score});
  return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

void Database::resetScores() {
  change({{"DELETE FROM hiscores;", {}}});
}

int Database::incrementMenuVisitCount() {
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
  if (tryChange(statements)) return;
  trace("the database could not be written: {}", connection_.error());
  if (!connection_.isFile()) return;
  connection_ = store::copyToMemory(connection_, file_);
  tryChange(statements);
}

bool Database::tryChange(std::initializer_list<Statement> statements) {
  const auto run = [this](const Statement& statement) {
    return connection_.run(statement.sql, statement.values).has_value();
  };
  const bool stored = run({"BEGIN;", {}}) && std::ranges::all_of(statements, run) && run({"COMMIT;", {}});
  if (!stored) connection_.rollback();
  return stored;
}

std::vector<store::Connection::Row> Database::read(std::string_view sql, Values values) {
  if (auto rows = connection_.run(sql, values)) return std::move(*rows);
  trace("the database could not be read: {}", connection_.error());
  return {};
}

}  // namespace jolo
