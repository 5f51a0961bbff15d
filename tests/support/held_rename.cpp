// Loaded into a program that a test runs, holds the moment just before a take gets its name: the rename of a file
// whose name ends in ".part" says so on the error stream, and waits until the file that JOLO_TEST_HOLD_RENAME names is
// there, so that the test can start a second copy of the app in that moment.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr useconds_t POLL_PERIOD = 10'000;
constexpr int MOST_POLLS = 3000;  // 30 s, far longer than a test waits

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the system header names them its own way
extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const char* go = std::getenv("JOLO_TEST_HOLD_RENAME");
  if (go && std::string_view(from).ends_with(".part")) {
    std::fprintf(stderr, "holding the rename of %s\n", from);
    for (int polls = 0; polls < MOST_POLLS && access(go, F_OK) != 0; ++polls) usleep(POLL_PERIOD);
  }
  return next(from, to);
}
