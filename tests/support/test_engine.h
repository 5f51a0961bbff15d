// A headless engine on the virtual clock, with the shipped resources and an empty documents directory.
#pragma once

#include <string>
#include <vector>

#include "config/engine_settings.h"
#include "engine/device/temp_dir.h"

namespace jolo {

class TestEngine : private TempDir, public Engine, public Owner {
 public:
  explicit TestEngine(Platform platform = {}) : Engine(engineSettings(), withDirectories(std::move(platform), path())) {
    journal.written.connect(*this, [this](const JournalEntry& entry) { entries.push_back(entry); });
  }

  // The names of the journal's entries of one type, oldest first.
  std::vector<std::string> names(JournalEntry::Type type) const {
    std::vector<std::string> result;
    for (const auto& entry : entries) {
      if (entry.type == type) result.push_back(entry.name);
    }
    return result;
  }

  std::vector<JournalEntry> entries;

 private:
  static Platform withDirectories(Platform platform, const std::filesystem::path& documents) {
    if (platform.resources.empty()) platform.resources = JOLO_RESOURCES;
    if (platform.documents.empty()) platform.documents = documents;
    return platform;
  }
};

}  // namespace jolo
