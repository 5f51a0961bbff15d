/*
 * Runs small word scripts against RoutineStack and lines of clock steps against Clock, both on a
 * TestEngine whose time moves when a script says so. Scripts turns each body into a coroutine and
 * takes the same words from the test itself, so routines and test drive one stack and write to one
 * log. The log shows the order of events, and the names left on the stack show what outlived them.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "support/test_engine.h"
#include "trevik/core/clock.h"
#include "trevik/core/routine_stack.h"

namespace jolo::trevik {
namespace {

// A routine is a script of words: "w" waits, "w100" waits that long, ">b" starts the routine b, "done" and "stop" call
// those, "fail" throws, and anything else is written to the log.
struct Scripts {
  // The name is taken by value because a coroutine keeps its parameters in its frame. act passes a
  // temporary, and a reference to it would dangle after the first wait.
  Routine run(std::string name) {
    const auto words = split(bodies.at(name), " ");
    for (const std::string& word : words) {
      if (word[0] == 'w') {
        co_await stack.wait(parseNumber(word.substr(1)));
      } else {
        act(word);
      }
    }
  }

  void act(const std::string& word) {
    if (word == "fail") throw std::runtime_error("it broke");
    // The new routine runs inside start up to its first wait, so with ">b 1" the first words of b
    // reach the log before the 1.
    if (word[0] == '>') return stack.start(word.substr(1), run(word.substr(1)));
    if (word[0] == '+') return engine.advance(parseNumber(word.substr(1)).value());
    if (word == "done") return stack.done();
    if (word == "stop") return stack.stop();
    if (word == "pause") return trigger.pauseAll();
    if (word == "resume") return trigger.resumeAll();
    log += word;
  }

  // First, so that Scripts{routines} fills it. The engine, trigger and stack below are each built
  // from the one before, so their order matters too.
  std::map<std::string, std::string> bodies;
  TestEngine engine{Platform()};
  Trigger trigger{engine.timers};
  RoutineStack stack{trigger};
  std::string log;
};

TEST(RoutineStack, FollowsItsRules) {
  // In the pause case 500 + 499 = 999 ms have counted when the dot is logged, as the 300 ms in the
  // pause do not; one more ends the wait.
  const struct {
    const char* what;
    std::map<std::string, std::string> routines;
    const char* outside;
    const char* log;
    std::vector<std::string> left;
  } cases[] = {
      {"a timed wait", {{"a", "1 w1000 2"}}, ">a +999 . +1", "1.2", {}},
      {"a pause stretches it", {{"a", "w1000 1"}}, ">a +500 pause +300 resume +499 . +1", ".1", {}},
      {"done cuts it short for good", {{"a", "w1000 1 w 2"}}, ">a done +2000", "1", {"a"}},
      {"the outer goes on after the inner", {{"a", ">b 1 w 2"}, {"b", "3 w 4"}}, ">a . done", "31.42", {}},
      {"an inner that never waits", {{"a", ">b w 2 w 3"}, {"b", "1"}}, ">a", "12", {"a"}},
      {"an outer that returns", {{"a", ">b"}, {"b", "w 1"}}, ">a done", "", {}},
      {"the root discards all", {{"a", "1 w"}, {"b", "w50 2"}}, ">a >b >a +100", "11", {"a"}},
      {"the root restarts itself", {{"a", "1 w10 >a"}}, ">a +25", "111", {"a"}},
      {"stop keeps the top", {{"a", "w 1"}, {"b", "w 2"}, {"c", "w 3 w"}}, ">a >b >c stop done", "3", {"c"}},
      {"a failure wakes the one below", {{"a", "w 1 w"}, {"b", "w fail 2"}}, ">a >b done", "1", {"a"}},
  };
  for (const auto& [what, routines, outside, log, left] : cases) {
    Scripts scripts{routines};
    testing::internal::CaptureStderr();
    for (const std::string& word : split(outside, " ")) scripts.act(word);
    const bool complained =
        testing::internal::GetCapturedStderr().find("routine b failed: it broke") != std::string::npos;
    EXPECT_EQ(scripts.log, log) << what;
    EXPECT_EQ(scripts.stack.names(), left) << what;
    // The complaint is due in the failure case and must be absent from the others.
    EXPECT_EQ(complained, startswith(what, "a failure")) << what;
  }
}

TEST(GameClock, CountsOnlyRunningTime) {
  const std::map<std::string, void (Clock::*)()> steps{{"start", &Clock::start},
                                                       {"stop", &Clock::stop},
                                                       {"pause", &Clock::pause},
                                                       {"resume", &Clock::resume},
                                                       {"reset", &Clock::reset}};
  // A break runs from the latest pause to the resume: 100, pause, 50, pause, 70, resume gives 220
  // - 70 = 150. A second start adds to the time already counted.
  const std::pair<const char*, Millis> cases[] = {
      {"start 500 pause 200 resume 300 stop 100", 800},
      {"start 100 pause stop 100 resume 100", 200},
      {"start 100 pause 50 pause 70 resume", 150},
      {"start 100 stop 100 start 100", 200},
      {"start 100 reset 100", 0},
  };
  // Shared by the cases, so later clocks start at an engine time above zero.
  TestEngine engine;
  for (const auto& [script, time] : cases) {
    Clock clock(engine.timers);
    for (const std::string& word : split(script, " "))
      steps.contains(word) ? (clock.*steps.at(word))() : engine.advance(*parseNumber(word));
    EXPECT_NEAR(clock.getTime(), time, 1e-6) << script;
  }
}

}  // namespace

}  // namespace jolo::trevik
