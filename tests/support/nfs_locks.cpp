// Loaded into a program that a test runs, makes its file locks behave as those of a home folder on a network share.
// As Linux's NFS client does, flock is a lock on the whole file by byte range: an exclusive one needs a descriptor
// opened for writing (EBADF otherwise), and closing any descriptor of the file lets go of the process's locks. With
// JOLO_TEST_LOCKS=none, as on a share whose server keeps no locks, every lock fails with ENOLCK.
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the system header names them its own way
extern "C" int flock(int descriptor, int operation) {
  const char* kind = std::getenv("JOLO_TEST_LOCKS");
  if (kind && std::string_view(kind) == "none") {
    errno = ENOLCK;
    return -1;
  }
  struct flock range {};
  range.l_whence = SEEK_SET;
  range.l_type = (operation & LOCK_UN) ? F_UNLCK : (operation & LOCK_EX) ? F_WRLCK : F_RDLCK;
  if (fcntl(descriptor, (operation & LOCK_NB) ? F_SETLK : F_SETLKW, &range) == 0) return 0;
  if (errno == EACCES || errno == EAGAIN) errno = EWOULDBLOCK;
  return -1;
}
