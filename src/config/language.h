// The language an edition teaches. The language of the interface is another matter: see services/lang.
#pragma once

#include <string_view>

namespace jolo {

enum class Language { ENGLISH, CHINESE, SPANISH, FRENCH, GERMAN };

// Chinese is a word, not a code: it names no column of the text table, so its texts come out in English.
constexpr std::string_view languageCode(Language language) {
  switch (language) {
    case Language::CHINESE: return "chinese";
    case Language::SPANISH: return "es";
    case Language::FRENCH: return "fr";
    case Language::GERMAN: return "de";
    default: return "en";
  }
}

}  // namespace jolo
