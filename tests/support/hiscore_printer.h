// How a failing comparison shows a row of the high-score table, in place of its raw bytes. Every test that compares
// rows includes it, so that all of them print a row alike.
#pragma once

#include <ostream>

#include "services/store/database.h"

namespace jolo {

inline void PrintTo(const Hiscore& row, std::ostream* out) {
  *out << "{" << row.name << ", " << row.score << "}";
}

}  // namespace jolo
