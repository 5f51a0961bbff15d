// The language an edition teaches. The language of the interface is another matter: see services/lang.
#pragma once

#include <string_view>

namespace jolo {

enum class Language { English, Chinese, Spanish, French, German };

// Chinese is a word, not a code: it names no column of the text table, so its texts come out in English.
constexpr std::string_view languageCode(Language language) {
  switch (language) {
    case Language::Chinese: return "chinese";
    case Language::Spanish: return "es";
    case Language::French: return "fr";
    case Language::German: return "de";
    default: return "en";
  }
}

}  // namespace jolo
