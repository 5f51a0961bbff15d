// Loaded into a program that a test runs, fails the sync of every take being written, as a share does that reports a
// write only when it is synced: fsync and fdatasync of a file whose name ends in ".part" say EIO, and touch nothing.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

namespace {

using Sync = int (*)(int);

bool isTake(int descriptor) {
  char name[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), name, sizeof name);
  return length > 0 && std::string_view(name, static_cast<size_t>(length)).ends_with(".part");
}

int failed() {
  errno = EIO;
  return -1;
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the system header names them its own way
extern "C" int fsync(int descriptor) {
  static const auto next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  return isTake(descriptor) ? failed() : next(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static const auto next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
  return isTake(descriptor) ? failed() : next(descriptor);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
