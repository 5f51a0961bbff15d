// Another process that holds a file, as another program or a second copy of the app would, until this is destroyed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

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

}  // namespace jolo
