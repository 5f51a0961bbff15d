#include "engine/device/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace jolo {
namespace {

constexpr Millis POLL_PERIOD = 20;
constexpr mode_t OWNER_ONLY = 0600;

// What a name that is no plain file gives: a link (not followed), a folder, a FIFO or a device that no one reads.
bool namesNoFileError(int error) {
  return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV;
}

// Another process has it, or the call was cut short; anything else (EBADF from a share that locks by byte ranges
// only, ENOLCK, EOPNOTSUPP) says that the file cannot lock.
bool heldElsewhere(int error) {
  return error == EWOULDBLOCK || error == EINTR;
}

// What may be otherwise a moment later, as the same call on the same name once more.
bool passes(int error) {
  constexpr int PASSING[] = {EMFILE, ENFILE, ENOMEM, EIO, ESTALE, EINTR, EAGAIN, ETIMEDOUT, EBUSY};
  return std::ranges::find(PASSING, error) != std::end(PASSING);
}

// Something other than a plain file has the name, or one that is no lock file where only that may be taken; a link
// is not followed. Nothing there yet is no obstacle.
bool isNoFile(const struct stat& named, FileLock::Only only) {
  if (!S_ISREG(named.st_mode)) return true;
  return only == FileLock::Only::EmptyFile && (named.st_size != 0 || named.st_nlink != 1);
}

}  // namespace

// Such a name is never opened: opening a device can do something, and closing another name of a file lets go of the
// process's other locks on it. Without O_NONBLOCK, opening a FIFO that took the name meanwhile would wait for a
// writer; the descriptor's own check finds it, and one that has become another name of a file since.
FileLock FileLock::tryTake(const std::filesystem::path& path, bool make, Only only) {
  struct stat named {};
  if (lstat(path.c_str(), &named) == 0) {
    if (isNoFile(named, only)) return {State::NotAFile, -1};
  } else if (errno != ENOENT) {
    const int error = errno;
    return {passes(error) ? State::Failing : State::Refused, -1, error};
  }
  const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC | (make ? O_CREAT : 0);
  const int descriptor = open(path.c_str(), flags, OWNER_ONLY);
  if (descriptor < 0) {
    const int error = errno;
    if (namesNoFileError(error)) return {State::NotAFile, -1, error};
    return {passes(error) ? State::Failing : State::Refused, -1, error};
  }
  struct stat opened {};
  if (fstat(descriptor, &opened) != 0) {
    const int error = errno;
    close(descriptor);
    return {State::Failing, -1, error};
  }
  if (isNoFile(opened, only)) {
    close(descriptor);
    return {State::NotAFile, -1};
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {State::Held, descriptor};
  const int error = errno;
  if (!heldElsewhere(error)) return {State::Unlockable, descriptor, error};
  close(descriptor);
  return {State::HeldElsewhere, -1};
}

// Polls, as a lock that the system waits for cannot be given up after a while.
FileLock FileLock::take(const std::filesystem::path& path, Millis patience, bool make, Only only) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<Millis, std::milli>(patience);
  for (;;) {
    FileLock lock = tryTake(path, make, only);
    const bool mayPass = lock.state() == State::HeldElsewhere || lock.state() == State::Failing;
    if (!mayPass || std::chrono::steady_clock::now() >= end) return lock;
    std::this_thread::sleep_for(std::chrono::duration<Millis, std::milli>(POLL_PERIOD));
  }
}

FileLock::FileLock(FileLock&& other) noexcept
    : state_(other.state_), descriptor_(std::exchange(other.descriptor_, -1)), error_(other.error_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  std::swap(state_, other.state_);
  std::swap(descriptor_, other.descriptor_);
  std::swap(error_, other.error_);
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string FileLock::error() const {
  return error_ ? std::strerror(error_) : "";
}

bool syncToDisk(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace jolo
