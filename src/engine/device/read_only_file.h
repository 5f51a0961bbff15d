// A file opened for reading alone, which stays the file it was when opened whatever later takes its name: a copy of
// the app that replaces it, or a program that commits and deletes its journal, changes nothing of what is read here.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace jolo {

class ReadOnlyFile {
 public:
  // Nothing where the name leads to no plain file, or to one that cannot be read. A FIFO is never waited on.
  static std::optional<ReadOnlyFile> open(const std::filesystem::path& path);

  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile();

  // Its size now: another program may be writing it.
  std::uint64_t size() const;
  // Reads up to `amount` bytes from `offset` into `out`, fewer at the end of the file: how many, or nothing when the
  // system fails.
  std::optional<std::size_t> readAt(char* out, std::size_t amount, std::uint64_t offset) const;
  // Whether the name leads to this very file still.
  bool isAt(const std::filesystem::path& path) const;

 private:
  ReadOnlyFile(int descriptor, dev_t device, ino_t inode) : descriptor_(descriptor), device_(device), inode_(inode) {}

  int descriptor_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace jolo
