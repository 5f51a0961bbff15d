/*
 * Makes a uniquely named directory on construction and deletes it with its contents on
 * destruction.
 */
#include "engine/device/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace jolo {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "jolo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary directory");
  // mkdtemp has by now written the real name over the X's.
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace jolo
