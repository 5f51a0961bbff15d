/*
 * Checks the debugging aids by running the app with their switches on. Results are read from the
 * objects on screen or from standard error, and a switch can also be changed while the app runs.
 */
#include <gmock/gmock.h>

#include "config/vocab.h"
#include "debug/utils.h"
#include "debug/visitor.h"
#include "debug/vocab_checker.h"
#include "services/flow/manager.h"
#include "support/child.h"

namespace jolo {
namespace {

TEST(DebugTools, TheOverlayFollowsItsSwitchAndCountsFrames) {
  Child child({}, {.switches = {.DEBUG = true}});
  child.wait(5000);
  EXPECT_FALSE(child.sees("FPS"));
  // DEBUG alone shows no overlay. This switch is changed after the start, so it must be looked at
  // while the app runs.
  child.app().switches.DEBUG_TEXT = true;
  child.wait(1000);
  EXPECT_THAT(child.find("FPS")->name,
              testing::MatchesRegex(R"(JEanimals9\.54 Linux-.* Tex: [0-9.]+Mb Mem: [0-9]+ FPS: 30\.0[01])"));
  EXPECT_TRUE(child.reads("language: en country: US"));
}

TEST(DebugTools, AnErrorIsShownAndPausesTheGame) {
  Simulator simulator({}, {.switches = {.DEBUG = true, .SHOW_RUNTIME_ERRORS = true}});
  // The exception must not leave runEvent: its text becomes the last object on the screen and the
  // controller pauses.
  simulator.engine().runEvent([] { throw std::runtime_error("oops"); });
  EXPECT_EQ(simulator.objects().back().name, "oops");
  EXPECT_TRUE(simulator.app().controller.paused());
}

TEST(DebugTools, TheTrackerNamesEachSheetOnce) {
  // Capturing starts before the app is built, so that output from its start is caught too.
  testing::internal::CaptureStderr();
  Child child({}, {.switches = {.DEBUG = true, .DEBUG_GLOBALS = true}});
  child.openActivity("whack");
  child.goToLesson();
  print("done", 1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::EndsWith(
                  "FOUND NEW GLOBAL: menuSheet\nFOUND NEW GLOBAL: animalSheet\nFOUND NEW GLOBAL: meadowTufts\n\nOutput "
                  "multiple: \tdone\t1\n"));
}

TEST(DebugTools, PausingAGameCallsTheVisitorOff) {
  Child child("JE");
  EXPECT_EQ(lessonSteps(child.app(), {"animals"}).size(), 32U);
  child.goToLesson();
  startVisitor(child.app());
  // The visitor has to be inside a game first, since it is the pause that cancels it.
  ASSERT_TRUE(child.waitToSee("pause_button"));
  child.back();
  EXPECT_TRUE(child.waitToSee("JACKHAMMER CANCELLED", SECOND));
  child.wait(3100);
  EXPECT_FALSE(child.sees("JACKHAMMER"));
}

TEST(DebugTools, TheVoiceCheckerShowsOnlyWhatIsMissing) {
  Child child;
  child.expectsMissing = true;
  VocabChecker checker(child.app());
  checker.checkList(child.app().vocab.animals, &Sounds::playAnimalVocab, VocabChecker::skipQuestions);
  EXPECT_EQ(child.heard("/animals/"), 100);
  // Has to come before check, which puts the name of a missing sound on the screen.
  EXPECT_TRUE(child.objects().empty());
  checker.check();
  EXPECT_TRUE(child.reads("banana_m_n"));
}

}  // namespace
}  // namespace jolo
