/*
 * Trims, splits, re-cases and formats byte strings; every function returns a new value and leaves
 * its input alone. strip chains the two one-sided trims, and replaceAll is built on split, so it
 * shares split's exception for an empty pattern. The ASCII letter tests serve both the case
 * changes and the percent encoding.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace jolo {
namespace {

constexpr std::string_view BLANKS = " \t";

bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

char upper(char c) {
  return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c) {
  return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string lstrip(std::string_view text) {
  // Text with nothing but blanks gives npos, which min turns into the size, so substr returns an
  // empty string instead of throwing.
  return std::string(text.substr(std::min(text.find_first_not_of(BLANKS), text.size())));
}

std::string rstrip(std::string_view text) {
  // With nothing but blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
  // result.
  return std::string(text.substr(0, text.find_last_not_of(BLANKS) + 1));
}

std::string strip(std::string_view text) {
  return lstrip(rstrip(text));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  if (delimiter.empty()) throw std::invalid_argument("delimiter matches empty string!");
  std::vector<std::string> pieces;
  // Each piece is cut off the front, so matches never overlap: "aaa" split at "aa" gives "" and
  // "a".
  for (size_t at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + delimiter.size());
  }
  // The remainder goes in even when empty, so there is at least one piece, and replaceAll may call
  // front().
  pieces.emplace_back(text);
  return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const auto pieces = split(text, from);
  std::string result = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
  return result;
}

std::string capitalize(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result.front() = upper(result.front());
  return result;
}

std::string toUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), upper);
  return result;
}

std::string toLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), lower);
  return result;
}

std::string zfill(double number, int width) {
  // The width includes a minus sign: -5 at width 3 gives "-05".
  return fmt::format("{:0{}}", std::llrint(number), width);
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "12px" stops short of the end and is refused; "inf" and "nan" do parse, and isfinite turns
  // them away.
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view UNRESERVED = "0123456789-._~";
  std::string result;
  for (const char c : text) {
    const bool plain = isLower(c) || isUpper(c) || UNRESERVED.find(c) != std::string_view::npos;
    // The cast keeps bytes above 0x7F from being formatted as negative numbers where char is
    // signed; 0xC3 becomes "%C3".
    result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

}  // namespace jolo
