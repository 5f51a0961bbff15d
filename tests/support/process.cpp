/*
 * Starts a program through env, with its standard output on a pipe that readLine and readAll
 * empty. `status_` stays unset until wait has reaped the child; after that signal does nothing and
 * wait repeats the stored status. The destructor ends and reaps the child before it closes the
 * pipe.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace jolo {
namespace {

constexpr int PATIENCE_MS = 60'000;

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
  // The words become "env", the NAME=value entries and then the program with its arguments.
  command.insert(command.begin(), environment.begin(), environment.end());
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this end stayed open here, reading would never meet the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) throw std::runtime_error("cannot start a process");
}

Process::~Process() {
  signal(SIGTERM);
  wait();
  close(output_);
}

std::optional<std::string> Process::readLine() {
  std::string line;
  pollfd waiting{.fd = output_, .events = POLLIN};
  // The minute starts afresh with each byte.
  for (char c; poll(&waiting, 1, PATIENCE_MS) == 1 && read(output_, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

std::string Process::readAll() {
  std::string text;
  while (const auto line = readLine()) text += *line + '\n';
  return text;
}

void Process::signal(int number) const {
  // The id of a reaped child may already belong to another process.
  if (!status_) kill(id_, number);
}

int Process::wait() {
  if (int status = 0; !status_ && waitpid(id_, &status, 0) == id_) {
    // A child ended by SIGKILL, which is 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_.value_or(-1);
}

}  // namespace jolo
