/*
 * Turns one developer assignment into a change of one Switches field. The name is matched first
 * against a table of bool members, then against the two switches that carry a value of their own.
 * Whatever fits neither path ends in an exception, with no field changed.
 */
#include "config/switches.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace jolo {
namespace {

// Pairs the text name with a member pointer, so one loop serves all bool switches. A bool added to
// Switches needs a row here too, or set() throws for its name. Matching is case-sensitive.
constexpr std::pair<std::string_view, bool Switches::*> FLAGS[] = {
    {"ADSLOG", &Switches::ADSLOG},
    {"BETA_LESSONS", &Switches::BETA_LESSONS},
    {"DEBUG", &Switches::DEBUG},
    {"DEBUG_ASPECT_RATIO", &Switches::DEBUG_ASPECT_RATIO},
    {"DEBUG_ENGINE", &Switches::DEBUG_ENGINE},
    {"DEBUG_GLOBALS", &Switches::DEBUG_GLOBALS},
    {"DEBUG_SHAPES", &Switches::DEBUG_SHAPES},
    {"DEBUG_TEXT", &Switches::DEBUG_TEXT},
    {"DEBUG_TRANSLATION", &Switches::DEBUG_TRANSLATION},
    {"DISABLE_PARTICLES", &Switches::DISABLE_PARTICLES},
    {"DISABLE_TITLES", &Switches::DISABLE_TITLES},
    {"ENABLE_ANALYTICS", &Switches::ENABLE_ANALYTICS},
    {"IGNORE_CHILD_LOCK", &Switches::IGNORE_CHILD_LOCK},
    {"LOAD_TRANSLATION_FROM_SPREADSHEET", &Switches::LOAD_TRANSLATION_FROM_SPREADSHEET},
    {"PLAY_WAV_AUDIO", &Switches::PLAY_WAV_AUDIO},
    {"SCREEN_PRINT", &Switches::SCREEN_PRINT},
    {"SHOW_RUNTIME_ERRORS", &Switches::SHOW_RUNTIME_ERRORS},
    {"SHOW_SONGS_LESSON", &Switches::SHOW_SONGS_LESSON},
    {"blue", &Switches::blue},
};

}  // namespace

void Switches::set(std::string_view assignment) {
  // Without '=' find() gives npos and substr() takes the whole text, so name equals assignment and
  // value is empty. "DEBUG=0" splits into "DEBUG" and "0".
  const std::string_view name = assignment.substr(0, assignment.find('='));
  const std::string_view value = name == assignment ? "" : assignment.substr(name.size() + 1);

  for (const auto& [flagName, flag] : FLAGS) {
    if (name != flagName) continue;
    // Only "false" and "0" switch off. A bare "DEBUG", "DEBUG=" and "DEBUG=no" all switch on.
    this->*flag = value != "false" && value != "0";
    return;
  }
  // A value that does not parse falls through to the throw, so the earlier setting stays.
  if (name == "DEBUG_SONG_START" && parseNumber(value)) {
    DEBUG_SONG_START = parseNumber(value);
  } else if (name == "DEV_APPSTORE" && !value.empty()) {
    DEV_APPSTORE = value;
  } else {
    throw std::invalid_argument(fmt::format("no such switch or value: {}", assignment));
  }
}

}  // namespace jolo
