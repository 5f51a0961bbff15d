// Numbers read from a file's JSON. A file may hold any number at all, and a cast of one that does not fit its type
// is undefined, so each is checked against the range that its reader can use.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace jolo {

// Throws std::out_of_range for a number outside [lowest, highest], a fraction where a whole number belongs, or
// anything that is not a number.
template <typename Number>
Number jsonNumber(const nlohmann::json& value, Number lowest = std::numeric_limits<Number>::lowest(),
                  Number highest = std::numeric_limits<Number>::max()) {
  const double number = value.is_number() ? value.get<double>() : NAN;
  const bool whole = !std::numeric_limits<Number>::is_integer || number == std::trunc(number);
  // Compared as doubles; the largest whole numbers round up on the way, so the top end is open for them.
  const bool fits = number >= static_cast<double>(lowest) &&
                    (std::numeric_limits<Number>::is_integer ? number < static_cast<double>(highest) + 1
                                                             : number <= static_cast<double>(highest));
  if (!whole || !fits) throw std::out_of_range("not a usable number: " + value.dump());
  return static_cast<Number>(number);
}

// The same for an optional field, which reads as `fallback` when it is not there.
template <typename Number>
Number jsonField(const nlohmann::json& record, const std::string& key, Number fallback,
                 Number lowest = std::numeric_limits<Number>::lowest(),
                 Number highest = std::numeric_limits<Number>::max()) {
  return record.contains(key) ? jsonNumber(record.at(key), lowest, highest) : fallback;
}

}  // namespace jolo
