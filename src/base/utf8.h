// Walks UTF-8 text. A character is a lead byte with all the continuation bytes after it; other bytes are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolo {

std::vector<std::string> utfChars(std::string_view text);
int utfCharCount(std::string_view text);

// The code point of every character that has one.
std::u32string codePoints(std::string_view text);

// Empty for code points above U+FFFF.
std::string CodeToUTF8(char32_t code);

// The code point of the first character; none when the text is empty, cut short or starts with no lead byte.
std::optional<char32_t> CodeFromUTF8(std::string_view text);

}  // namespace jolo
