// What befalls the files of a child's data in the tests: a damaged database, a full disk.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <ios>
#include <optional>

namespace jolo {

// Six scores and a French interface, in "data.db" in the folder.
void storeSixScores(const std::filesystem::path& folder);

// Where a table's first page lies in the file.
std::streamoff rootPage(const std::filesystem::path& file, const char* table);
// Damages the first page of a table of the database.
void spoilPage(const std::filesystem::path& file, const char* table);
// Damages the tag at the head of the database, so that SQLite takes it for no database at all.
void spoilTag(const std::filesystem::path& file);

// Leaves a transaction that a kill cut off after some of its pages had reached the file, which takes every score
// away: the journal beside the file is hot, and holds what the file held before. `first` is a statement that the
// transaction begins with.
void leaveHotJournal(const std::filesystem::path& file, const char* first = nullptr);

// For this process alone, makes the folder a read-only mount, as a place that no one may write. False where this
// process may not make mounts; it has to be a child of the test's, as its threads would be in the way.
bool seeReadOnly(const std::filesystem::path& folder);
// Runs the check in a child process that sees the folder so. Gives whether it held, or nothing where no read-only
// place can be made here.
std::optional<bool> holdsWhereReadOnly(const std::filesystem::path& folder, const std::function<bool()>& check);

// Makes every write of this process fail, as a full disk does, for as long as it lives.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit usual_{};
};

}  // namespace jolo
