/*
 * Runs commands on a Simulator and answers each with a JSON object. runScript takes the verb off a
 * line, run finds its handler in COMMANDS, and the handler takes its arguments from the same
 * Words. The answer empties the simulator's event list, so an event is reported once, with the
 * command after which it was first seen. Wrong input travels up as std::invalid_argument to
 * runScript, which adds the line and lets it end the script.
 */
#include "sim/script.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>
#include <sstream>

#include "base/console.h"
#include "base/text.h"
#include "sim/simulator.h"

namespace jolo {
namespace {

using Json = nlohmann::ordered_json;

// The words of one command, taken from left to right.
class Words {
 public:
  explicit Words(const std::string& line) : words_(line) {}

  std::string optionalWord() {
    std::string word;
    words_ >> word;
    return word;
  }

  std::string word() { return required(optionalWord()); }

  // Takes all that is left of the line, so a file name may contain spaces.
  std::string rest() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    return required(rstrip(text));
  }

  double number() {
    constexpr double LARGEST = 1e9;
    const auto value = parseNumber(word());
    // The limit of 1e9 lies below 2147483647, the largest 32-bit int, so integer can cast a number
    // of this size.
    if (!value || std::abs(*value) > LARGEST) throw std::invalid_argument("not a number");
    return *value;
  }

  // Drops a fraction: 1.9 becomes 1.
  int integer() { return static_cast<int>(number()); }
  // Braces fix the order of evaluation, x before y. Arguments in parentheses could be read in
  // either order.
  Vector point() { return {number(), number()}; }

  void expectEnd() {
    if (!optionalWord().empty()) throw std::invalid_argument("too many words");
  }

 private:
  static std::string required(std::string text) {
    if (text.empty()) throw std::invalid_argument("too few words");
    return text;
  }

  std::istringstream words_;
};

void wait(Simulator& simulator, Words& words) {
  const Millis time = words.number();
  if (time < 0) throw std::invalid_argument("time only runs forward");
  simulator.wait(time);
}

template <void (Simulator::*step)(int, Vector)>
void touch(Simulator& simulator, Words& words) {
  // Read in a statement of its own, because the order of a call's arguments is not fixed: in "down
  // 0 100 200" the point could otherwise take the 0.
  const int id = words.integer();
  (simulator.*step)(id, words.point());
}

void pressAlert(Simulator& simulator, Words& words) {
  // Unlike a malformed command, a button that is not there only leaves a trace, and the script
  // goes on.
  if (!simulator.pressAlert(words.integer())) trace("no open alert has that button");
}

void changeScene(Simulator& simulator, Words& words) {
  const std::string module = words.word();
  simulator.changeScene(module, words.optionalWord());
}

void shoot(Simulator& simulator, Words& words) {
  if (!simulator.picture().save(words.rest())) throw std::invalid_argument("cannot write the picture");
}

// The handler of "tree" is empty because run adds the objects to the answer itself.
const std::map<std::string, void (*)(Simulator&, Words&)> COMMANDS = {
    {"wait", wait},
    {"down", touch<&Simulator::down>},
    {"move", touch<&Simulator::move>},
    {"up", touch<&Simulator::up>},
    {"cancel", [](Simulator& simulator, Words& words) { simulator.cancel(words.integer()); }},
    {"back", [](Simulator& simulator, Words&) { simulator.back(); }},
    {"suspend", [](Simulator& simulator, Words&) { simulator.suspend(); }},
    {"resume", [](Simulator& simulator, Words&) { simulator.resume(); }},
    {"lowmem", [](Simulator& simulator, Words&) { simulator.lowMemory(); }},
    {"alert", pressAlert},
    {"scene", changeScene},
    {"shot", shoot},
    {"tree", [](Simulator&, Words&) {}},
};

Json toJson(const SimEvent& event) {
  // Indexed by the enum's value, so the names must stay in the order of JournalEntry::Type, and a
  // new type needs a name here.
  constexpr const char* TYPES[] = {"sound", "record", "alert", "open", "advert", "missing", "error"};
  Json json{{"time", std::llround(event.time)}, {"type", TYPES[static_cast<int>(event.type)]}, {"name", event.name}};
  if (event.type == JournalEntry::Type::Sound) json["channel"] = event.channel;
  if (event.type == JournalEntry::Type::Alert) json["buttons"] = event.buttons;
  return json;
}

Json toJson(const VisibleObject& object) {
  constexpr const char* KINDS[] = {"image", "sprite", "text"};
  // Rounds to four decimals as a double, so that 0.1F is written as 0.1 and not with the digits of
  // its float error.
  const auto share = [](float value) { return std::round(value * 1e4) / 1e4; };
  const auto& [left, top, right, bottom] = object.box;
  return {{"kind", KINDS[static_cast<int>(object.kind)]},
          {"name", object.name},
          {"box", {std::lround(left), std::lround(top), std::lround(right), std::lround(bottom)}},
          {"alpha", share(object.alpha)},
          {"tint", {share(object.tint.red), share(object.tint.green), share(object.tint.blue)}}};
}

template <typename T>
Json toJson(const std::vector<T>& list) {
  // Starts as an array so that an empty list is written as [] and not as null.
  Json array = Json::array();
  for (const T& element : list) array.push_back(toJson(element));
  return array;
}

Json run(Simulator& simulator, const std::string& verb, Words& words) {
  const auto command = COMMANDS.find(verb);
  if (command == COMMANDS.end()) throw std::invalid_argument("no such command");
  command->second(simulator, words);
  // Checked once the handler has taken its words, so a command with too many has already acted
  // when it is refused.
  words.expectEnd();

  Json answer{{"time", std::llround(simulator.now())},
              {"scene", simulator.scene()},
              {"events", toJson(simulator.takeEvents())}};
  if (verb == "tree") answer["objects"] = toJson(simulator.objects());
  return answer;
}

}  // namespace

void runScript(Simulator& simulator, std::istream& commands, std::ostream& answers) {
  int number = 0;
  for (std::string line; std::getline(commands, line);) {
    // Skipped lines count too, which keeps the number in an error equal to the line's place in the
    // input.
    ++number;
    Words words(line);
    const std::string verb = words.optionalWord();
    if (verb.empty() || verb.starts_with('#')) continue;
    try {
      // Bytes that are not valid UTF-8 are replaced, where dump would by default throw. The flush
      // lets a program at the other end of a pipe read this answer before it sends its next
      // command.
      answers << run(simulator, verb, words).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(fmt::format("line {}: {}: {}", number, error.what(), line));
    }
  }
}

}  // namespace jolo
