// All that the app keeps between runs, but for the child's recordings: options, high scores and news seen.
// Nothing is cached, and nothing fails for the caller: a read that goes wrong finds nothing, and a write that the file
// refuses is kept for the run, and reaches the file once another program that held it lets go. A score that no game
// can give (not a finite number, a negative time, more points than a counter reaches) is not one: no table or rank
// counts it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/store/connection.h"
#include "services/store/data_file.h"
#include "services/store/options.h"

namespace jolo {

enum class ScoreType { Time, Score, Percent };  // a time is better when lower, the others when higher

struct Hiscore {
  std::string name;
  double score = 0;  // times in ms

  bool operator==(const Hiscore&) const = default;
};

// As its name and score, as a failing comparison in a test shows it.
std::ostream& operator<<(std::ostream& out, const Hiscore& row);

class Database {
 public:
  explicit Database(const std::filesystem::path& documents);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  // Waits a little for a program that holds the file, so that the run's changes reach it.
  ~Database();

  std::optional<std::string> getOption(std::string_view key);
  std::string getOption(std::string_view key, std::string_view fallback);
  void setOption(std::string_view key, std::string_view value);
  void setOption(std::string_view key, double value);

  // For these two, a stored value that makes no sense counts as absent.
  std::optional<double> getNumber(std::string_view key, double lowest, double highest);
  std::optional<std::string> getChoice(std::string_view key, const std::vector<std::string_view>& choices);

  void submit(std::string_view game, std::string_view name, double score);
  std::vector<Hiscore> top(std::string_view game, int limit, bool descending);
  // How many stored scores are at least as good: 1 for a new best that has just been submitted.
  int rank(std::string_view game, double score, ScoreType type);
  void resetScores();

  int incrementMenuVisitCount();

  bool newsflashHasBeenViewed(std::string_view date);
  void viewNewsflash(std::string_view date);

  // While this run's changes wait for a program that holds the file, writes them once it lets go, waiting for it for
  // at most `patience` ms. The app calls it often, so that a kill soon after loses nothing.
  void saveWaitingChanges(int patience);
  bool hasWaitingChanges() const { return !holder_.empty(); }

 private:
  using Values = std::initializer_list<store::Connection::Value>;
  struct Statement {
    std::string_view sql;
    Values values;
  };
  // A statement that waits in memory for the file, with copies of its values.
  struct Unsaved {
    std::string sql;
    std::vector<std::variant<std::string, double>> values;
  };

  Database(const std::filesystem::path& documents, store::DataFile opened);

  // Stores the statements together or not at all. When the file refuses them, the rest of the run goes on in memory
  // from what the file held, so that what the app shows is always what it keeps.
  void change(std::initializer_list<Statement> statements);
  bool tryChange(std::initializer_list<Statement> statements);
  // In one transaction, which is kept only with `commit`.
  static bool runTogether(store::Connection& connection, std::initializer_list<Statement> statements, bool commit);
  void keepUnsaved(std::initializer_list<Statement> statements);
  // A file that another copy of the app has replaced, by a repair, or that was deleted, is opened again by its name.
  void reopen();
  // A file that refuses a write for what it holds is repaired, once, as a damaged one is.
  bool repairRefusingFile(std::initializer_list<Statement> statements);
  void stopWaiting(std::string_view why);
  std::vector<store::Connection::Row> read(std::string_view sql, Values values);

  std::filesystem::path file_;
  store::Connection connection_;
  std::string_view holder_;  // who holds the file while this run's changes wait for it
  bool repairedForWrites_ = false;
  std::vector<std::vector<Unsaved>> unsaved_;  // changes, each one transaction
};

}  // namespace jolo
