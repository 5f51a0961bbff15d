// A copy of "data.db" as last committed, for a file that cannot be written where it lies or that another program is
// writing. SQLite itself plays a hot journal back, through a file system of the copy's own that reads both files in
// place and keeps what SQLite writes in memory: nothing on the disk changes, and memory grows by no more than the
// pages that the journal gives back.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "services/store/connection.h"

namespace jolo::store {

// The file system that a copy is read through.
class CopyDisk;

// What became of a journal beside the file.
enum class JournalFate {
  None,            // there was none
  RolledBack,      // its pages are back in the copy
  NothingToPlay,   // it holds no page that SQLite plays back: its header is damaged, cut short or all zeros
  CannotBePlayed,  // it is damaged, too large, or gives pages that do not make a database
};

class CommittedCopy {
 public:
  // The tag at the head of the file is written back in the copy: a file whose tag is damaged is no database to
  // SQLite, though every page may be sound.
  static CommittedCopy of(const std::filesystem::path& file);

  CommittedCopy(CommittedCopy&& other) noexcept;
  CommittedCopy& operator=(CommittedCopy&&) = delete;  // the connection would outlive its disk
  ~CommittedCopy();

  Connection& connection() { return connection_; }
  JournalFate journal() const { return journal_; }
  bool tagWrittenBack() const { return tagWrittenBack_; }
  // How the copy was read, for the console: empty when there was no journal.
  std::string_view how() const;

 private:
  CommittedCopy(std::unique_ptr<CopyDisk> disk, Connection connection, JournalFate journal, bool tagWrittenBack);

  std::unique_ptr<CopyDisk> disk_;  // outlives the connection, which reads through it
  Connection connection_;
  JournalFate journal_;
  bool tagWrittenBack_;
};

}  // namespace jolo::store
