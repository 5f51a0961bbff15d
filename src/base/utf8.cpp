/*
 * Cuts UTF-8 text into characters and converts between characters and code points. codePoints
 * takes the pieces from utfChars and decodes each with CodeFromUTF8, leaving out those that fail,
 * so it can return fewer entries than utfCharCount reports.
 */
#include "base/utf8.h"

#include <algorithm>
#include <bit>

namespace jolo {
namespace {

constexpr int BITS_PER_CONTINUATION = 6;
constexpr unsigned CONTINUATION_BITS = 0x3F;

bool isLead(unsigned char byte) {
  // 0xC0, 0xC1 and everything above 0xF4 never begin a valid sequence.
  return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4);
}

bool isContinuation(unsigned char byte) {
  return byte >= 0x80 && byte <= 0xBF;
}

char continuation(char32_t bits) {
  return static_cast<char>(0x80 | (bits & CONTINUATION_BITS));
}

}  // namespace

std::vector<std::string> utfChars(std::string_view text) {
  std::vector<std::string> characters;
  for (auto at = text.begin(); (at = std::find_if(at, text.end(), isLead)) != text.end();) {
    const auto end = std::find_if_not(at + 1, text.end(), isContinuation);
    characters.emplace_back(at, end);
    at = end;
  }
  return characters;
}

int utfCharCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, isLead));
}

std::u32string codePoints(std::string_view text) {
  std::u32string codes;
  for (const auto& character : utfChars(text)) {
    if (const auto code = CodeFromUTF8(character)) codes += *code;
  }
  return codes;
}

std::string CodeToUTF8(char32_t code) {
  if (code <= 0x7F) return {static_cast<char>(code)};
  // U+00E9, for example, becomes 0xC3 0xA9: the top bits go into the lead byte, the low six into
  // the continuation.
  if (code <= 0x7FF) return {static_cast<char>(0xC0 | code >> 6), continuation(code)};
  if (code <= 0xFFFF) return {static_cast<char>(0xE0 | code >> 12), continuation(code >> 6), continuation(code)};
  return {};
}

std::optional<char32_t> CodeFromUTF8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence's length: none for ASCII, three for 0xE2. A single one
  // marks a continuation byte, which is refused below.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  // Strips the length marker from the lead; for length 3, 0x7F >> 3 keeps the low four bits.
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    code = code << BITS_PER_CONTINUATION | (static_cast<unsigned char>(byte) & CONTINUATION_BITS);
  }
  return code;
}

}  // namespace jolo
