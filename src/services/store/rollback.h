// SQLite's own rollback of a journal, done on copies of the file and its journal in memory, for a file that cannot
// be written where it lies or that another program is writing.
#pragma once

#include <string>

namespace jolo::store {

// The bytes of a database as they were before the transaction that `journal`, the bytes of its journal, was left by.
// The bytes as they are where the journal is no hot one, or cannot be played back.
std::string rolledBack(std::string bytes, std::string journal);

}  // namespace jolo::store
