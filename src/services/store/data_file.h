// Opens "data.db", whatever state it is in. A child must be able to play even when nothing can be kept, and must
// never lose what can still be read.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "services/store/connection.h"

namespace jolo::store {

struct DataFile {
  Connection connection;
  // Who holds the file, when another program or another copy of the app does, so that the run goes on in memory;
  // what it changes has to reach the file later. Empty otherwise.
  std::string_view holder;

  bool heldElsewhere() const { return !holder.empty(); }
};

// A damaged file, or one whose tables are not as the store makes them, gives up every row that can still be read to
// a new file and is set aside, never deleted. One that cannot be written (read-only, a full disk, held by another
// program) is read, and the run goes on in memory. Without a documents directory everything stays in memory.
DataFile openDataFile(const std::filesystem::path& documents);

// A store in memory that starts with whatever can be read from `from`, the connection to `file`.
DataFile copyToMemory(Connection& from, const std::filesystem::path& file);

// Repairs a file whose writes are refused for what it holds, as a damaged one is repaired at start, unless the file
// that has its name by the time this copy of the app may repair it takes the write: another copy has repaired it.
// `takesTheWrite` tries the write, and keeps nothing of it.
DataFile repairDataFile(const std::filesystem::path& file, const std::function<bool(Connection&)>& takesTheWrite);

// Nothing while another program holds the file; waits for it for at most `patience` ms. Once it lets go, the file,
// repaired first if it is damaged; a store in memory if it cannot be repaired; or, while another copy of the app
// repairs it, a copy that is still held.
std::optional<DataFile> openWhenFree(const std::filesystem::path& file, int patience);

}  // namespace jolo::store
