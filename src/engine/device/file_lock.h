// An advisory lock that copies of the app take on a file or a folder before they change what lies there. The system
// lets go of it when its process ends, however it ends, so a kill never leaves one behind.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/time/millis.h"

namespace jolo {

class FileLock {
 public:
  // The lock, if no other process has it. With `make`, a file that is not there is made, for its owner only.
  static std::optional<FileLock> tryTake(const std::filesystem::path& path, bool make = false);
  // Waits for another process to let go for at most `patience` ms.
  static std::optional<FileLock> take(const std::filesystem::path& path, Millis patience);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

// Asks the system to have the file's bytes, or a folder's names, on the disk before it returns.
bool syncToDisk(const std::filesystem::path& path);

}  // namespace jolo
