// Opens "data.db", whatever state it is in. A child must be able to play even when nothing can be kept.
#pragma once

#include <filesystem>

#include "services/store/connection.h"

namespace jolo::store {

// A damaged file is set aside, never deleted, and a new one begun. One that cannot be written
// is left alone, and the run goes on in memory.
Connection openDataFile(const std::filesystem::path& documents);

}  // namespace jolo::store
