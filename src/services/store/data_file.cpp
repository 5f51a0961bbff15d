#include "services/store/data_file.h"

#include <algorithm>

#include "base/console.h"

namespace jolo::store {
namespace {

namespace fs = std::filesystem;

enum class Health { Sound, Damaged, Unwritable };

constexpr std::string_view TABLES[] = {
    "CREATE TABLE IF NOT EXISTS hiscores (id INTEGER PRIMARY KEY, game, name, score);",
    "CREATE TABLE IF NOT EXISTS options (id INTEGER PRIMARY KEY, key, value);",
    "CREATE TABLE IF NOT EXISTS news (id INTEGER PRIMARY KEY, date);",
};

// Only a real write finds out that the file, or the journal beside it, is refused.
constexpr std::string_view TRIAL_WRITE[] = {"BEGIN;", "INSERT INTO news (date) VALUES ('');", "ROLLBACK;"};

bool runAll(Connection& connection, const auto& statements) {
  return std::ranges::all_of(statements, [&](std::string_view sql) { return connection.run(sql).has_value(); });
}

Health prepare(Connection& connection) {
  const auto verdict = connection.run("PRAGMA quick_check(1);");
  if (verdict && verdict->at(0).at(0) != "ok") return Health::Damaged;
  if (verdict && runAll(connection, TABLES) && runAll(connection, TRIAL_WRITE)) return Health::Sound;
  return connection.foundDamage() ? Health::Damaged : Health::Unwritable;
}

bool setAside(const fs::path& file) {
  std::error_code failure;
  fs::path aside = file.string() + ".corrupt";
  for (int n = 2; fs::exists(aside, failure); ++n) aside = file.string() + ".corrupt" + std::to_string(n);
  fs::rename(file, aside, failure);
  if (!failure) trace("the database was damaged and has been set aside as {}", aside.filename().string());
  return !failure;
}

Connection inMemory() {
  Connection connection(":memory:");
  runAll(connection, TABLES);
  return connection;
}

}  // namespace

Connection openDataFile(const fs::path& documents) {
  const fs::path file = documents / "data.db";
  Connection connection(file.string());
  Health health = prepare(connection);
  if (health == Health::Damaged) {
    connection = inMemory();  // lets go of the file
    if (setAside(file)) health = prepare(connection = Connection(file.string()));
  }
  if (health == Health::Sound) return connection;

  trace("the database cannot be written; options and scores will last for this run only");
  return inMemory();
}

}  // namespace jolo::store
