/*
 * Edits a language's table by whole rules, so that one language can start from another's and
 * change, drop or copy lines, and picks the table for a language.
 */
#include "services/audio/voice/rules.h"

namespace jolo::voice {

void Rules::replace(std::map<Line, Rule> changed) {
  for (auto& [line, rule] : changed) lines.insert_or_assign(line, std::move(rule));
}

void Rules::silence(std::initializer_list<Line> unspoken) {
  for (const Line line : unspoken) lines.erase(line);
}

// Copies each rule, so the lender may go afterwards; at() throws if it lacks the line.
void Rules::borrow(const Rules& lender, std::initializer_list<Line> borrowed) {
  for (const Line line : borrowed) lines.insert_or_assign(line, lender.lines.at(line));
}

Rules rulesFor(Language language) {
  switch (language) {
    case Language::Chinese: return chineseRules();
    case Language::French: return frenchRules();
    case Language::German: return germanRules();
    case Language::Spanish: return spanishRules();
    default: return englishRules();
  }
}

}  // namespace jolo::voice
