// An advisory lock that copies of the app take on a file before they change what lies there. The system lets go of it
// when its process ends, however it ends, so a kill never leaves one behind.
#pragma once

#include <filesystem>
#include <string>

#include "engine/time/millis.h"

namespace jolo {

class FileLock {
 public:
  enum class State {
    Held,           // by this process, for as long as the lock lives
    HeldElsewhere,  // by another process
    NotAFile,       // a folder, a FIFO, a device or a link has the name, and is never opened
    Refused,        // the file cannot be opened for writing, or made: a read-only file or folder, a full disk
    Unlockable,     // the file is open, but its folder keeps no locks, as a share without them
    Failing,        // for a reason that passes: too many open files, an I/O error, a stale handle on a share
  };

  // What may have the name.
  enum class Only {
    AnyFile,
    // An empty file that has no other name, as a lock file that copies of the app make: never a file that holds
    // anything, or another name of one, which closing the lock would let go of other locks on.
    EmptyFile,
  };

  // A plain file, opened for writing, as a network share's locks need, and never through a link. With `make`, a file
  // that is not there is made, for its owner only.
  static FileLock tryTake(const std::filesystem::path& path, bool make = false, Only only = Only::AnyFile);
  // Waits for another process to let go, or for a failure to pass, for at most `patience` ms.
  static FileLock take(const std::filesystem::path& path, Millis patience, bool make = false,
                       Only only = Only::AnyFile);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  State state() const { return state_; }
  bool holds() const { return state_ == State::Held; }
  // The file, open for writing, while it is held or cannot lock; -1 otherwise. On a share, closing any other
  // descriptor of the file lets go of the lock, so what is written under the lock is written through this one.
  int descriptor() const { return descriptor_; }
  // What the system said when the file was refused or failed; empty where nothing failed.
  std::string error() const;

 private:
  FileLock(State state, int descriptor, int error = 0) : state_(state), descriptor_(descriptor), error_(error) {}

  State state_;
  int descriptor_ = -1;
  int error_ = 0;
};

// Asks the system to have the file's bytes, or a folder's names, on the disk before it returns.
bool syncToDisk(const std::filesystem::path& path);

}  // namespace jolo
