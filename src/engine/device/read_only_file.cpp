/*
 * Opens a regular file for reading at any offset, and remembers its device and inode so that isAt
 * can tell whether a path still leads to it. One object at a time owns the descriptor and closes
 * it.
 */
#include "engine/device/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace jolo {
std::optional<ReadOnlyFile> ReadOnlyFile::open(const std::filesystem::path& path) {
  // O_NONBLOCK keeps a FIFO from holding up the open until a writer comes; the check of the type
  // below then turns it away.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return std::nullopt;
  }
  return ReadOnlyFile(descriptor, status.st_dev, status.st_ino);
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), device_(other.device_), inode_(other.inode_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  // The descriptor held before passes to other, whose destructor closes it.
  std::swap(descriptor_, other.descriptor_);
  std::swap(device_, other.device_);
  std::swap(inode_, other.inode_);
  return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::uint64_t ReadOnlyFile::size() const {
  struct stat status {};
  return fstat(descriptor_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::optional<std::size_t> ReadOnlyFile::readAt(char* out, std::size_t amount, std::uint64_t offset) const {
  std::size_t done = 0;
  // pread may give less than asked, so it is repeated until the end of the file: 100 bytes wanted
  // at offset 950 of 1000 give 50.
  while (done < amount) {
    const ssize_t read = pread(descriptor_, out + done, amount - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    done += static_cast<std::size_t>(read);
  }
  return done;
}

bool ReadOnlyFile::isAt(const std::filesystem::path& path) const {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

}  // namespace jolo
