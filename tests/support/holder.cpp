/*
 * Runs a second process beside the test, to hold a lock or to take steps in turn with it. Parent
 * and child speak through pipes, one byte at a time, so no one has to guess at timing. Both kinds
 * of child pause when their work is done, because their locks would go with them, and the
 * destructors kill and reap them.
 */
#include "support/holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace jolo {
namespace {

// Where SQLite's locks lie in a file, and how far they reach: the pending, reserved and shared bytes.
constexpr off_t LOCK_BYTES = 0x40000000;
// One pending byte, one reserved and 510 shared.
constexpr off_t LOCK_LENGTH = 512;

}  // namespace

Holder::Holder(const std::function<bool()>& take) {
  int ready[2];
  if (pipe(ready) != 0) return;
  id_ = fork();
  if (id_ == 0) {
    close(ready[0]);
    const char answer = take() ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    for (;;) pause();
  }
  // With the parent's writing end closed, a child that dies before it answers gives end of file,
  // not an endless wait.
  close(ready[1]);
  char answer = 'n';
  holds_ = id_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
  close(ready[0]);
}

Holder::~Holder() {
  // A failed fork leaves -1, and kill would take that as every process it may signal.
  if (id_ <= 0) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

Peer::Peer(std::vector<std::function<void()>> steps) {
  int ask[2];
  int done[2];
  if (pipe(ask) != 0) return;
  if (pipe(done) != 0) {
    close(ask[0]);
    close(ask[1]);
    return;
  }
  id_ = fork();
  if (id_ == 0) {
    close(ask[1]);
    close(done[0]);
    char go = 0;
    for (const auto& step : steps) {
      if (read(ask[0], &go, 1) != 1) _exit(1);
      step();
      if (write(done[1], &go, 1) != 1) _exit(1);
    }
    for (;;) pause();
  }
  close(ask[0]);
  close(done[1]);
  ask_ = ask[1];
  done_ = done[0];
}

Peer::~Peer() {
  if (id_ > 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(ask_);
  close(done_);
}

// Returns once the step is done. Call it at most once for each step: after the last, the child
// only pauses and sends no answer.
bool Peer::next() {
  char step = 's';
  return write(ask_, &step, 1) == 1 && read(done_, &step, 1) == 1;
}

// Such a lock belongs to the process that takes it and is not inherited, so take it inside the
// Holder's child. The descriptor stays open, as closing it would drop the lock. False at once when
// another process holds it.
bool Holder::lockLikeSqlite(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = LOCK_BYTES;
  lock.l_len = LOCK_LENGTH;
  return descriptor >= 0 && fcntl(descriptor, F_SETLK, &lock) == 0;
}

bool Holder::lockLikeTheApp(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR);
  return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace jolo
