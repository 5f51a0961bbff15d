// The app's two directories: its read-only resources and the family's documents.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/journal.h"

namespace jolo {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Makes an empty file, for its owner only, named `stem` and six characters that no other name beside it has, also
// where another machine makes one at the same moment, as on a share.
std::optional<std::filesystem::path> makeUniqueFile(const std::string& stem);

class Files {
 public:
  // Makes the documents directory, for its owner only, when it is not there.
  Files(Journal& journal, std::filesystem::path resources, std::filesystem::path documents);

  std::filesystem::path resource(std::string_view path) const { return resources_ / path; }
  // Only the last component of the name counts, so that no name leads out of the directory. Empty when there is no
  // documents directory, as on a desktop without a home.
  std::filesystem::path document(std::string_view name) const;

  bool hasResource(std::string_view path) const;
  bool hasDocument(std::string_view name) const;

  // Reports a file that cannot be read, or is empty, as missing.
  std::optional<std::string> readResource(std::string_view path) const;

 private:
  Journal& journal_;
  std::filesystem::path resources_;
  std::filesystem::path documents_;
};

}  // namespace jolo
