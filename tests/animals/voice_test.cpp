/*
 * Plays the voice game through Speaker, a child whose microphone hums a tone for the game to
 * record. Naming four items in the studio fills the recordings, and each turn on the stage then
 * plays one of them as its question, so nameFourItems has to come before nextTurn or options.
 * Results are read from the journal of sounds, from what is on the screen and from the recorded
 * files. The `hum` is shared with the microphone: tests change its tone or break it, and see from
 * `overheard` whether the game was listening.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "animals/voice/formations.h"
#include "config/vocab.h"
#include "engine/device/temp_dir.h"
#include "services/audio/channels.h"
#include "services/graphics/assets.h"
#include "services/store/database.h"
#include "support/holder.h"
#include "support/speaker.h"

namespace jolo {
namespace {

using testing::HasSubstr;
using Type = JournalEntry::Type;

TEST(VoiceGame, EveryQuestionIsTheChildsOwnRecordingOfItsAnswer) {
  Speaker child({}, Speaker::Ears::Open);
  int rightAnswers = 0;
  // Turns in the three levels, 20 in all. Four items are named before each level, which makes the
  // 12 recordings counted at the end.
  for (const int turns : {5, 7, 8}) {
    ASSERT_NO_FATAL_FAILURE(child.nameFourItems());
    for (int turn = 0; turn < turns; ++turn) {
      ASSERT_TRUE(child.listenFor(RECORDING));
      const auto heard = child.listen();
      ASSERT_EQ(heard.size(), 1U);
      child.wait(CURTAINS_OPEN);

      auto options = child.options();
      const auto isAnswer = [&](const Sight& option) { return option.tag() == heard[0]; };
      ASSERT_EQ(std::ranges::count_if(options, isAnswer), 1);
      // Brings the answer to the front, so options[1] is sure to be wrong.
      std::ranges::partition(options, isAnswer);
      // One wrong tap in each level gives 3 mistakes beside the 20 right answers: 20 / 23 is
      // 86.96%, shown as 87%.
      if (turn == 0) {
        child.tap(options[1].spot);
        child.wait(2 * SECOND);
      }
      child.tap(options[0].spot);
      child.wait(1100);
      // Sounds are counted from the start of the test, so the expected number grows through all
      // three levels.
      ASSERT_EQ(child.heard("/good."), ++rightAnswers);
    }
  }

  // 20 right out of 23, rounded up.
  ASSERT_TRUE(child.waitToSee("1st"));
  EXPECT_TRUE(child.reads("87%"));
  EXPECT_EQ(child.app().db.top("animals_voice", 5, true).at(0).score, 87);
  EXPECT_EQ(child.count(Type::Record, RECORDING), 12);
  // Exactly one entry is wanted, so a sheet that is held twice fails as well as one that is
  // missing.
  const auto holdsAnimals = [&] { return std::ranges::count(child.app().assets.list(), "animalSheet") == 1; };
  EXPECT_FALSE(holdsAnimals()) << "the table shows no animal";

  child.wait(SECOND);
  child.tap("replay_button");
  child.wait(SECOND);
  EXPECT_FALSE(child.sees("_body"));
  EXPECT_TRUE(holdsAnimals()) << "taken again ahead of the first animal";
  EXPECT_TRUE(child.waitForMicrophone());
  EXPECT_TRUE(child.reads("0%"));
  EXPECT_TRUE(child.sees("pause_button"));
}

TEST(VoiceGame, EveryOptionAnswersOnceTheCurtainsAreOpenAndNoneBefore) {
  for (const DeviceInfo& shape : screenShapes()) {
    SCOPED_TRACE(fmt::format("{} {}", shape.model, shape.screenWidth));
    Speaker child(shape);
    const Vocabulary& vocab = child.app().vocab;
    ASSERT_NO_FATAL_FAILURE(child.nameFourItems());
    for (int turn = 0; turn < 2; ++turn) {
      const auto options = child.nextTurn();
      // The curtains are still closing off the options here, so none of the taps may bring an
      // answer.
      child.wait(700);
      for (const Sight& option : options) child.tap(option.spot);
      EXPECT_EQ(child.nextWords(), "");
      child.wait(CURTAINS_OPEN - 700);

      // The answer comes last in the list from nextTurn, which makes the first two the wrong ones.
      for (const Sight& wrong : std::span(options).first(2)) {
        child.tap(wrong.spot);
        EXPECT_THAT(child.nextWords(), HasSubstr((wrong.animals == 1 ? "m_q_" : "m_n_") + wrong.name(vocab) + "."));
        // A right answer touched too early must not count either. If it did, the percentage at the
        // end would come out higher.
        child.tap(options.back().spot);
        EXPECT_EQ(child.nextWords(), "") << "while the wrong answer is played out";
        child.wait(2 * SECOND);
      }
      child.tap(options.back().spot);
      EXPECT_THAT(child.nextWords(), HasSubstr("m_x_" + options.back().name(vocab) + "."));
    }
    child.wait(2 * SECOND);
    // Two turns with two wrong taps and one right tap each give 2 / 6, and 33.3% is rounded up to
    // 34%.
    EXPECT_TRUE(child.reads("34%"));
  }
}

TEST(VoiceGame, TheStudioNamesEachAnimalAloneAndInAGroupThenCountsDown) {
  const std::map<std::string, Millis> countdowns{{"JEanimals", 1600}, {"JF", 2200}, {"JG", 2200}, {"JC", 3000}};
  for (const auto& [product, countdown] : countdowns) {
    Speaker child({}, Speaker::Ears::Shut, {.product = product});
    child.expectsMissing = product != "JEanimals";
    const Millis entry = child.listenFor("animal_enter").value().time;
    // Halfway through the countdown: for a countdown of 1600 ms that is 1860 ms after the animal
    // entered. The second picture is showing, the third is not, and the microphone must still be
    // off.
    child.wait(1060 + countdown / 2);
    EXPECT_TRUE(child.sees("p_02") && !child.sees("p_03") && !child.hum.overheard) << product;
    // The next animal is due after the lead-in, the countdown and 3000 ms more, so 5660 ms for a
    // countdown of 1600 and 7060 ms for one of 3000.
    EXPECT_NEAR(child.listenFor("animal_enter").value().time - entry, 1060 + countdown + 3000, 1) << product;
  }

  Speaker child;
  for (const char* voice : {"/m_n_", "/f_n_"}) {
    const std::string alone = child.listenFor(NARRATOR).value().name;
    // The part name up to its first underscore is the animal's word, so "bear_body" gives "bear".
    const std::string word = child.find("_body")->name.substr(0, child.find("_body")->name.find('_'));
    EXPECT_THAT(alone, HasSubstr(fmt::format("{}a_{}.", voice, word)));
    EXPECT_THAT(child.listenFor(NARRATOR).value().name,
                HasSubstr(voice + child.app().vocab.animals.at(word)->plural + "."));
    EXPECT_EQ(std::ssize(child.findAll(word + "_body")), animals_voice::getPluralCount(word));
  }
}

TEST(VoiceGame, AnInterruptedRecordingKeepsOnlyWhatFollows) {
  // The app also goes to the background and returns while paused. Coming back must not start the
  // recording again before the resume button is tapped.
  const auto pause = [](Speaker& child) {
    child.tap("pause_button");
    child.suspend();
    child.resume();
  };
  const auto unpause = [](Speaker& child) { child.tap("square/resume_button"); };
  const auto suspend = [](Speaker& child) { child.suspend(); };
  const auto resume = [](Speaker& child) { child.resume(); };
  using Step = void (*)(Speaker&);

  for (const auto& [interrupt, goOn] : {std::pair<Step, Step>{pause, unpause}, {suspend, resume}}) {
    Speaker child;
    ASSERT_TRUE(child.waitForMicrophone());
    // The latest event is the start of the recording, and its name is needed later to open the
    // file.
    const std::string name = child.events().back().name;
    child.wait(SECOND);
    interrupt(child);
    child.wait(4 * SECOND);
    EXPECT_FALSE(child.hum.overheard);

    // A new tone marks what is recorded from here on. If sound from before the interruption were
    // kept, it would show up in the samples at the old pitch.
    child.hum.hertz = 1000;
    goOn(child);
    child.wait(2100);
    EXPECT_FALSE(child.hum.overheard);
    // One second had been recorded before the interruption. The length is still 2000 ms, so that
    // second was dropped and not added to.
    EXPECT_NEAR(child.engine().audio.loadRecording(name)->duration, 2000, Child::FRAME);
    EXPECT_GT(toneShare(samplesOf(child.engine().files.document(name), 1900), 1000), 0.99);
  }
}

TEST(VoiceGame, AReplayOrTheMenuLeavesTheMicrophoneOff) {
  Speaker child;
  ASSERT_TRUE(child.waitForMicrophone());
  child.pauseThen("replay");
  child.wait(SECOND);
  EXPECT_FALSE(child.sees("_body") || child.sees("p_on") || child.sees("p_03"));
  child.pauseThen("resume");
  // Leaving and returning just after a replay must not switch the microphone on ahead of the new
  // countdown.
  child.suspend();
  child.resume();
  EXPECT_FALSE(child.hum.overheard);

  ASSERT_TRUE(child.waitForMicrophone());
  child.pauseThen("menu");
  // The scene change falls between 600 and 700 ms after the menu is chosen, and the microphone
  // must be off by then.
  child.wait(600);
  EXPECT_NE(child.scene(), "scenes.LessonScene");
  child.wait(100);
  EXPECT_EQ(child.scene(), "scenes.LessonScene");
  EXPECT_FALSE(child.hum.overheard);
}

TEST(VoiceGame, ThePausePanelsMusicSwitchShowsTheStudioSilentAndKeepsItSo) {
  Speaker child;
  ASSERT_TRUE(child.waitForMicrophone());
  child.tap("pause_button");
  child.wait(SECOND);
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(child.sees("music_button_off") && !child.sees("music_button_on")) << "after " << press << " presses";
    // The name without its ending fits the switch in either state, so the tap lands whatever the
    // last press did.
    child.tap("music_button_");
    child.wait(SECOND);
  }
  child.tap("square/resume_button");
  child.wait(5 * SECOND);
  EXPECT_FALSE(child.engine().audio.isPlaying(MUSIC_CHANNEL));
  EXPECT_EQ(child.heard("rezozudirir"), 1) << "only on the lesson screen";
}

TEST(VoiceGame, AReplayOnTheStageClearsItAndOpensTheListenAgainGate) {
  Speaker child;
  // The second round starts from a replay, so anything left over from the first, such as a gate
  // still shut, fails the same checks.
  for (int game = 0; game < 2; ++game) {
    ASSERT_NO_FATAL_FAILURE(child.nameFourItems());
    const Sight answer = child.nextTurn().back();
    EXPECT_TRUE(child.reads("0%"));
    EXPECT_EQ(child.findAll("curtains01").size() + child.findAll("curtains09").size(), 2U);
    EXPECT_TRUE(child.sees("mushroom01")) << "the audience is waiting";

    // The question has already been played once, so the presses are measured from this count.
    const int before = child.heard(RECORDING + answer.tag());
    for (int press = 0; press < 3; ++press) {
      child.tap("listenagain");
      child.wait(600);  // past the button's own lock, and short of the gate's
    }
    // Three presses 600 ms apart bring only two playings, because the gate holds back one of them.
    EXPECT_EQ(child.heard(RECORDING + answer.tag()), before + 2);

    child.tap(answer.spot);
    child.wait(1500);
    // Pressed just before the replay, so that the next round begins right after a use of the
    // button.
    child.tap("listenagain");
    child.pauseThen("replay");
    child.wait(2 * SECOND);
    EXPECT_FALSE(child.sees("_body"));
    child.forgetSounds();
  }
}

TEST(VoiceGame, AnOptionTouchedAsItFliesOffCountsAsWrong) {
  Speaker child;
  ASSERT_NO_FATAL_FAILURE(child.nameFourItems());
  const auto options = child.nextTurn();
  child.wait(CURTAINS_OPEN);
  child.tap(options.back().spot);
  // The second tap on the answer must not count. With one right and one wrong the score is 50%,
  // while two right and one wrong would give 67%.
  child.tap(options.back().spot);
  child.tap(options.front().spot);
  child.wait(2 * SECOND);
  EXPECT_TRUE(child.reads("50%"));
  // Only the answer's animals are left on the stage.
  EXPECT_EQ(child.findAll("_body").size(), options.back().animals);
  EXPECT_EQ(child.nextTurn().size(), 3U);
}

TEST(VoiceGame, AMicrophoneThatFailsCostsTheQuestionsButNotTheGame) {
  Speaker child;
  ASSERT_TRUE(child.waitForMicrophone());
  child.hum.broken = true;
  ASSERT_TRUE(child.waitToSee("curtains05", 40 * SECOND));
  // Nothing was recorded, so there is no question to repeat, and the button must cope with that.
  child.tap("listenagain");
  EXPECT_EQ(child.heard(RECORDING), 0);

  for (const Sight& option : child.options()) {
    // Tries the options until one is right. Once "/good." has been heard, the rest are left alone.
    if (child.heard("/good.") == 0) child.tap(option.spot);
    child.wait(1100);
  }
  EXPECT_EQ(child.heard("/good."), 1);
}

TEST(VoiceGame, WithoutAMicrophoneTheRowShowsAnAlertAndTheLessonStaysUsable) {
  Child child;
  child.openActivity("voice");
  EXPECT_EQ(child.count(Type::Alert, "No Microphone"), 1);
  EXPECT_EQ(child.scene(), "scenes.LessonScene");
  ASSERT_TRUE(child.pressAlert(1));
  // Another activity opens normally, so the alert has not left the lesson screen blocked.
  child.openActivity("whack");
  EXPECT_EQ(child.scene(), "_animals.whack.whack_scene");
}

// A take that another copy of the app is writing is not one that a kill cut off.
TEST(VoiceGame, TakesThatAKillCutOffAreRemovedWhenTheAppStarts) {
  const TempDir documents;
  const auto place = [&](const char* name) { return documents.path() / name; };
  // Three cases: an unfinished take that nobody holds, a finished take without the ".part" ending,
  // and an unfinished take locked by another holder. Only the first may be removed.
  std::ofstream(place("animals_voice_bear1.part")) << "RIFF";
  std::ofstream(place("animals_voice_bear2")) << "RIFF";
  std::ofstream(place("animals_voice_bear3.part")) << "RIFF";
  const Holder otherCopy([&] { return Holder::lockLikeTheApp(place("animals_voice_bear3.part")); });
  // The lock must be in place before the app starts, as the sweep of old takes happens while Child
  // is being built.
  ASSERT_TRUE(otherCopy.holds());
  Hum hum;
  Child child(Platform{.documents = documents.path(), .microphone = std::make_unique<ToneMicrophone>(hum)});
  EXPECT_FALSE(std::filesystem::exists(place("animals_voice_bear1.part")));
  EXPECT_TRUE(std::filesystem::exists(place("animals_voice_bear2")));
  EXPECT_TRUE(std::filesystem::exists(place("animals_voice_bear3.part")));
}

}  // namespace
}  // namespace jolo
