// Another process that holds a file, as another program or a second copy of the app would, until this is destroyed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace jolo {

class Holder {
 public:
  // `take` runs in the other process and says whether it got hold of the file, which it keeps until it is killed.
  explicit Holder(const std::function<bool()>& take);
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  ~Holder();

  bool holds() const { return holds_; }

  // As SQLite's exclusive lock does, whatever the file holds: no other process can read it or write it.
  static bool lockLikeSqlite(const std::filesystem::path& file);
  // As a copy of the app does a take that it is writing.
  static bool lockLikeTheApp(const std::filesystem::path& file);

 private:
  pid_t id_ = 0;
  bool holds_ = false;
};

// Another process, such as a second copy of the app, that runs each of its steps when asked, on its own copy of what
// the test had when it was made, and lives until this is destroyed.
class Peer {
 public:
  explicit Peer(std::vector<std::function<void()>> steps);
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer();

  // Runs the next step over there, and returns once it is done: false if it could not.
  bool next();

 private:
  pid_t id_ = 0;
  int ask_ = -1;
  int done_ = -1;
};

}  // namespace jolo
