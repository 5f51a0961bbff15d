// An advisory lock that copies of the app take on a file before they change what lies there. The system lets go of it
// when its process ends, however it ends, so a kill never leaves one behind.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/time/millis.h"

namespace jolo {

class FileLock {
 public:
  // The lock on a regular file, unless another process has it; nothing either for what is not a regular file (a
  // FIFO, a device, a folder), which is never waited on. With `make`, a file that is not there is made, for its owner
  // only. The file is opened for writing, as a network share's locks need. Where the file cannot lock at all (a share
  // without locks, a file that may not be written), the lock holds nothing, and the caller goes on alone.
  static std::optional<FileLock> tryTake(const std::filesystem::path& path, bool make = false);
  // Waits for another process to let go for at most `patience` ms.
  static std::optional<FileLock> take(const std::filesystem::path& path, Millis patience, bool make = false);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False where the file cannot lock.
  bool holds() const { return descriptor_ >= 0; }

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

// Asks the system to have the file's bytes, or a folder's names, on the disk before it returns.
bool syncToDisk(const std::filesystem::path& path);

}  // namespace jolo
