// Loaded into a program that a test runs, refuses every change of a file's mode, as FAT does, and some SMB shares.
#include <sys/stat.h>

#include <cerrno>

extern "C" int fchmod(int, mode_t) {
  errno = EPERM;
  return -1;
}

extern "C" int chmod(const char*, mode_t) {
  errno = EPERM;
  return -1;
}

extern "C" int fchmodat(int, const char*, mode_t, int) {
  errno = EPERM;
  return -1;
}
