/*
 * Looks up the rule for a request's line, runs its steps in order over one Take, and fills the
 * blanks of the path and key with what they left. A line without a rule, or a step that sets
 * silent, yields no cue. The narrator belongs to the script and not to the take, so a flip made
 * for one request carries over to the next.
 */
#include "services/audio/voice/script.h"

#include <fmt/format.h>

#include "services/audio/voice/take.h"

namespace jolo::voice {
namespace {

std::string_view genderCode(const Take& take) {
  if (!take.reader.empty()) return take.reader;
  return take.gender() == Gender::Male ? "m" : "f";
}

std::string_view toneCode(Tone tone) {
  switch (tone) {
    case Tone::Question: return "q";
    case Tone::Excited: return "x";
    default: return "n";
  }
}

// The patterns are parsed at run time: a misspelt blank compiles, and throws only when its line is
// asked for.
std::string fillBlanks(std::string_view pattern, const Take& take) {
  using fmt::arg;
  return fmt::format(fmt::runtime(pattern), arg("g", genderCode(take)), arg("t", toneCode(take.tone())),
                     arg("w", take.word), arg("w2", take.word2), arg("w3", take.word3),
                     arg("a", take.inArticleFolder ? "a/" : ""), arg("form", take.form));
}

}  // namespace

// Members are initialised in declaration order, so rules_ must stay declared before folder_, which
// reads it.
Script::Script(Language language, std::string format, const Vocabulary& vocabulary, Random& random)
    : rules_(rulesFor(language)),
      format_(std::move(format)),
      folder_(rules_.folder),
      vocabulary_(vocabulary),
      random_(random) {}

std::optional<Cue> Script::cueFor(Request request) {
  const auto found = rules_.lines.find(request.line);
  if (found == rules_.lines.end()) return std::nullopt;
  const Rule& rule = found->second;

  Take take{.rules = rules_,
            .vocabulary = vocabulary_,
            .narrator = narrator_,
            .random = random_,
            .options = request.options,
            .word = std::move(request.word),
            .word2 = std::move(request.word2),
            .word3 = std::move(request.word3),
            .path = rule.path,
            .key = rule.key};
  for (const Step& step : rule.steps) {
    step(take);
    // The remaining steps are skipped, but a narrator flip already made stands.
    if (take.silent) return std::nullopt;
  }
  return name(take);
}

// German "egg" in the female voice, normal tone and "mp3" format gives the file
// "audio/german/mp3/food/vocab/f_n_egg.mp3" and, its key being PATH, the subtitle
// "food/vocab/f_n_egg".
Cue Script::name(const Take& take) const {
  const std::string path = fillBlanks(take.path, take);
  const std::string key = take.key == PATH ? path : fillBlanks(take.key, take);
  const std::string file = rootFolder() + path + extension();
  return {.file = file,
          .subtitle = rules_.subtitleShowsFile ? file : key,
          .subtitleTime = rules_.subtitleTime,
          .important = take.options.important,
          .tellsChannel = take.tellsChannel};
}

}  // namespace jolo::voice
