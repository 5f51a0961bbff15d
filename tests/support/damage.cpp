#include "support/damage.h"

#include <csignal>
#include <fstream>
#include <string>

#include "services/store/database.h"

namespace jolo {
namespace fs = std::filesystem;

std::streamoff rootPage(const fs::path& file, const char* table) {
  constexpr int PAGE_SIZE = 4096;
  const auto rows = store::Connection(file).run("SELECT rootpage FROM sqlite_schema WHERE name = ?;", {table});
  return (std::stoi(rows.value().at(0).at(0)) - 1) * PAGE_SIZE;
}

void storeSixScores(const fs::path& folder) {
  Database db(folder);
  for (int score = 1; score <= 6; ++score) db.submit("game", "aaa", score);
  db.setOption("lang", "fr");
}

void spoilPage(const fs::path& file, const char* table) {
  const std::streamoff page = rootPage(file, table);
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(page) << std::string(100, '\xA5');
}

void spoilTag(const fs::path& file) {
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(16, '\xA5');
}

FullDisk::FullDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &usual_);
  const rlimit none{.rlim_cur = 0, .rlim_max = usual_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &usual_);
}

}  // namespace jolo
