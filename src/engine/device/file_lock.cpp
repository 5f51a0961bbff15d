#include "engine/device/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace jolo {
namespace {

constexpr Millis POLL_PERIOD = 20;
constexpr mode_t OWNER_ONLY = 0600;

// Refused access, as for a file that may not be written, is as good as no locks at all.
bool cannotOpen(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Another process has it, or the call was cut short; anything else (EBADF from a share that locks by byte ranges
// only, ENOLCK, EOPNOTSUPP) says that the file cannot lock.
bool heldElsewhere(int error) {
  return error == EWOULDBLOCK || error == EINTR;
}

}  // namespace

// Without O_NONBLOCK, opening a FIFO would wait for a writer.
std::optional<FileLock> FileLock::tryTake(const std::filesystem::path& path, bool make) {
  const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (make ? O_CREAT : 0);
  const int descriptor = open(path.c_str(), flags, OWNER_ONLY);
  if (descriptor < 0) {
    if (cannotOpen(errno)) return FileLock(-1);
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return std::nullopt;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FileLock(descriptor);
  const int error = errno;
  close(descriptor);
  if (heldElsewhere(error)) return std::nullopt;
  return FileLock(-1);
}

// Polls, as a lock that the system waits for cannot be given up after a while.
std::optional<FileLock> FileLock::take(const std::filesystem::path& path, Millis patience, bool make) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<Millis, std::milli>(patience);
  for (;;) {
    if (auto lock = tryTake(path, make)) return lock;
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::duration<Millis, std::milli>(POLL_PERIOD));
  }
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool syncToDisk(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace jolo
