// A child process that does not outlive its object.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace jolo {

class Process {
 public:
  // `environment` holds "NAME=value" entries on top of the test's own. Throws when the program cannot be started.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Of its standard output, without the line end. None once that is closed, or after a minute's silence.
  std::optional<std::string> readLine();
  std::string readAll();

  void signal(int number) const;
  // Its exit status, or 128 plus the signal that ended it.
  int wait();

 private:
  pid_t id_ = 0;
  int output_ = -1;
  std::optional<int> status_;
};

}  // namespace jolo
