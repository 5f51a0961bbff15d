// The engine's unit of time.
#pragma once

namespace jolo {

using Millis = double;

inline constexpr Millis SECOND = 1000;

}  // namespace jolo
