// Chores on byte strings. "Blank" means a space or a tab; letter case is ASCII only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolo {

inline constexpr char SLASH = '/';

std::string lstrip(std::string_view text);
std::string rstrip(std::string_view text);
std::string strip(std::string_view text);

inline bool startswith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
inline bool endswith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

// Keeps empty pieces. Throws std::invalid_argument for an empty delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string capitalize(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// The number rounded (halves to the even neighbour) and padded with zeros to at least `width` characters.
std::string zfill(double number, int width);

// The finite decimal number that the whole text spells, whatever the locale.
std::optional<double> parseNumber(std::string_view text);

// Escapes everything but letters, digits and "-._~", for use inside a link or a form body.
std::string percentEncode(std::string_view text);

}  // namespace jolo
