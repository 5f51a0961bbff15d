/*
 * Reads whole files into strings, makes uniquely named ones, and maps names to paths in the
 * resources and documents directories. Failures come back as empty results, and readResource also
 * reports them to the journal.
 */
#include "engine/device/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace jolo {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails the read, so a part is not passed off as
  // the whole.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::optional<fs::path> makeUniqueFile(const std::string& stem) {
  std::string name = stem + "XXXXXX";
  // mkstemp writes the characters it chose over the Xs in place, so name is the real path
  // afterwards.
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return std::nullopt;
  close(descriptor);
  return name;
}

Files::Files(Journal& journal, fs::path resources, fs::path documents)
    : journal_(journal), resources_(std::move(resources)), documents_(std::move(documents)) {
  // Whoever writes there copes with a directory that could not be made.
  std::error_code ignored;
  // True when the directory was made just now; one that was already there keeps its permissions.
  if (fs::create_directories(documents_, ignored)) fs::permissions(documents_, fs::perms::owner_all, ignored);
}

fs::path Files::document(std::string_view name) const {
  if (documents_.empty()) return {};
  // "../a/b.wav" gives "b.wav" in the directory, and an empty name gives the directory itself.
  return documents_ / fs::path(name).filename();
}

bool Files::hasResource(std::string_view path) const {
  std::error_code ignored;
  return fs::is_regular_file(resource(path), ignored);
}

bool Files::hasDocument(std::string_view name) const {
  std::error_code ignored;
  return fs::is_regular_file(document(name), ignored);
}

std::optional<std::string> Files::readResource(std::string_view path) const {
  auto bytes = readFile(resource(path));
  if (bytes && bytes->empty()) bytes.reset();  // no resource is ever empty: it was damaged on its way
  if (!bytes) journal_.missing(std::string(path));
  return bytes;
}

}  // namespace jolo
