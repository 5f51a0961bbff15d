/*
 * Maps one 32-bit draw onto an inclusive range by multiplying and shifting.
 */
#include "base/random.h"

#include <stdexcept>

namespace jolo {

int Random::operator()(int low, int high) {
  if (low > high) throw std::invalid_argument("random: the interval is empty");
  // Widened first, so that even the full int range counts 2^32 without overflow.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(generator_() * count >> 32));
}

}  // namespace jolo
