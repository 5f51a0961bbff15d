#include "engine/device/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

namespace jolo {
namespace {

constexpr Millis POLL_PERIOD = 20;
constexpr mode_t OWNER_ONLY = 0600;

}  // namespace

std::optional<FileLock> FileLock::tryTake(const std::filesystem::path& path, bool make) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | (make ? O_CREAT : 0), OWNER_ONLY);
  if (descriptor < 0) return std::nullopt;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return std::nullopt;
  }
  return FileLock(descriptor);
}

// Polls, as a lock that the system waits for cannot be given up after a while.
std::optional<FileLock> FileLock::take(const std::filesystem::path& path, Millis patience) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<Millis, std::milli>(patience);
  for (;;) {
    if (auto lock = tryTake(path)) return lock;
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
