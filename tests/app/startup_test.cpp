/*
 * Runs the whole app in a test child and checks what it shows, plays, stores and measures from its
 * start on. Time passes for the app through the child's wait(), so the tests can name the
 * millisecond at which a scene changes. Where storage matters, a documents folder outlives one app
 * and is read by a second app or by a separate Database. The test of the XDG rules changes the
 * environment of the whole test process and has to put it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop.h"
#include "config/editions.h"
#include "config/layout.h"
#include "config/product.h"
#include "services/audio/channels.h"
#include "services/flow/manager.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/child.h"
#include "support/holder.h"

namespace jolo {
namespace {

TEST(Startup, EveryEditionShowsItsSplashAndThenItsFirstScreen) {
  for (const std::string_view code : ALL_EDITIONS) {
    Child child{std::string(code)};
    const Product& product = child.app().product;
    // The waits pin both edges of the splash: the main scene is still there at 149 ms, the splash
    // at 149 + 2650 = 2799 ms, and the first screen has replaced it at 2800 ms.
    child.wait(149);
    EXPECT_EQ(child.scene(), "main");
    child.wait(2650);
    EXPECT_TRUE(child.reads(product.name + " 9.54")) << code;
    child.wait(1);
    EXPECT_EQ(child.scene(), product.startScene.module) << code;
  }
}

TEST(Startup, ServicesFindTheOptionsThatAnEarlierRunStored) {
  const TempDir documents;
  {
    // The block ends this app before the second one opens the same folder.
    Child first({.device = {.language = "de"}, .documents = documents.path()});
    EXPECT_EQ(first.app().db.getOption("musicVolume"), "0.6");
    first.app().db.setOption("music_muted", "true");
    first.app().db.setOption("lang", "ja");
  }
  Child second({.device = {.simulator = true}, .documents = documents.path()});
  second.wait(301);
  EXPECT_EQ(second.scene(), LESSON_SCENE);
  // The two checks below are for things that must not happen, so the lesson first gets time in
  // which an English text or the music could have come.
  second.wait(5000);
  EXPECT_FALSE(second.sees("Identify each animal"));
  EXPECT_EQ(second.heard("music"), 0);
}

// A phone may end a suspended app without a word, so changes that waited for another program to let go of the file
// reach it soon after, and at a suspension at once: a kill then loses nothing.
TEST(Startup, ChangesThatWaitedForTheFileReachItSoonAfterItIsFree) {
  for (const bool suspends : {false, true}) {
    const TempDir documents;
    Child child(Platform{.documents = documents.path()});
    {
      // Holds the lock until the end of the block, so both changes below are made while the file
      // is taken.
      const Holder otherProgram([&] { return Holder::lockLikeSqlite(documents.path() / "data.db"); });
      ASSERT_TRUE(otherProgram.holds());
      child.app().db.setOption("music_muted", "true");
      child.app().db.submit("game", "aaa", 7);
    }
    if (suspends) {
      child.suspend();
    } else {
      child.wait(2 * SECOND);
    }
    // The child is still alive here, so this second connection shows what is in the file and not
    // what the app has in memory.
    Database kept(documents.path());
    EXPECT_EQ(kept.getOption("music_muted"), "true") << (suspends ? "suspended" : "resting");
    EXPECT_EQ(kept.rank("game", 7, ScoreType::Score), 1) << (suspends ? "suspended" : "resting");
  }
}

// The XDG rules ignore a relative path; without any home there is nowhere to keep the child's files.
TEST(Startup, KeepsTheFilesInTheHomeThatTheXdgRulesGive) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* documents;
  };
  const Case cases[] = {
      {"/data", "/home/a", "/data/jolo/JEanimals"},
      {"data", "/home/a", "/home/a/.local/share/jolo/JEanimals"},
      {"", "/home/a", "/home/a/.local/share/jolo/JEanimals"},
      {nullptr, "/home/a", "/home/a/.local/share/jolo/JEanimals"},
      {"data", "home", ""},
      {nullptr, nullptr, ""},
  };
  // A null pointer removes the variable, which is a different case from setting it to an empty
  // text.
  const auto set = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    if (!value) unsetenv(name);
  };
  const char* usual[] = {std::getenv("XDG_DATA_HOME"), std::getenv("HOME")};
  // Copied into strings before the loop, as setenv and unsetenv may invalidate the pointers that
  // getenv gave.
  const std::optional<std::string> usualDataHome = usual[0] ? std::optional(usual[0]) : std::nullopt;
  const std::optional<std::string> usualHome = usual[1] ? std::optional(usual[1]) : std::nullopt;
  for (const auto& [dataHome, home, documents] : cases) {
    set("XDG_DATA_HOME", dataHome);
    set("HOME", home);
    // EXPECT and not ASSERT: a failed case must not leave the test before the environment is
    // restored below.
    EXPECT_EQ(defaultDocuments("JEanimals"), documents) << (dataHome ? dataHome : "unset") << " " << (home ? home : "");
  }
  set("XDG_DATA_HOME", usualDataHome ? usualDataHome->c_str() : nullptr);
  set("HOME", usualHome ? usualHome->c_str() : nullptr);
}

TEST(Startup, TheMusicComesBackAfterASuspensionUnlessTheGameIsPaused) {
  Child child;
  ASSERT_TRUE(child.listenFor("rezozudirir"));
  // The order matters: the pause of the second pass is still in force after the loop, and the
  // resume below lifts it.
  for (const bool paused : {false, true}) {
    if (paused) child.app().controller.pause();
    child.suspend();
    child.resume();
    EXPECT_EQ(child.engine().audio.isPaused(MUSIC_CHANNEL), paused);
  }
  child.app().controller.resume();
  EXPECT_TRUE(child.engine().audio.isPlaying(MUSIC_CHANNEL));
}

TEST(Layout, FitsTheDesignSpaceToEveryScreen) {
  const struct {
    DeviceInfo device;
    float height, gameScale, spriteScale;
    // Left, top, right and bottom. At 2560x1080 a height of 270 units gives 1080 / 270 = 4 pixels
    // a unit, so the 480 units of width take 1920 pixels and leave 320 on either side.
    Rect pixels;  // of the design space
  } cases[] = {
      {{"Linux", 960, 640}, 320, 1, 1, {0, 0, 960, 640}},
      {{"iPhone", 480, 320}, 320, 1, 1, {0, 0, 480, 320}},
      {{"iPad", 1024, 768}, 360, 1, 0.9375F, {0, 0, 1024, 768}},
      {{"iPad", 2048, 1536}, 360, 1, 0.9375F, {0, 0, 2048, 1536}},
      {{"iPhone", 1136, 640}, 270.42F, 1.1833F, 1, {0, 0, 1136, 640}},
      {{"Linux", 1280, 800}, 300, 1.0667F, 1, {0, 0, 1280, 800}},
      {{"Linux", 1024, 768}, 320, 1, 1, {0, 42.67F, 1024, 725.33F}},
      {{"Linux", 2560, 1080}, 270, 1.1852F, 1, {320, 0, 2240, 1080}},
      {{"Kindle Fire", 1024, 600}, 272.46F, 1.1378F, 1, {0, 0, 1024, 581.25F}},
  };
  for (const auto& [device, height, gameScale, spriteScale, pixels] : cases) {
    SCOPED_TRACE(device.model + std::to_string(device.screenWidth));
    Child child({.device = device});
    child.goToLesson();
    const Layout& system = child.app().system;
    EXPECT_NEAR(system.height, height, 0.01);
    EXPECT_NEAR(system.gameScale, gameScale, 0.001);
    EXPECT_FLOAT_EQ(system.spriteScale, spriteScale);
    EXPECT_LT(child.pixel({}).getDistanceTo(pixels.topLeft()), 0.1);
    EXPECT_LT(child.pixel(system.size()).getDistanceTo({pixels.right, pixels.bottom}), 0.1);

    // The way back: a pixel goes through the screen and the layout to the design point it came
    // from. In portrait the axes are turned, so at a height of 320 the point (100, 50) becomes
    // (270, 100).
    const Vector touch = child.engine().screen.toContent(child.pixel({100, 50}));
    EXPECT_LT(system.translate(touch).getDistanceTo({100, 50}), 0.01);
    EXPECT_LT(system.translate(touch, Orientation::Portrait).getDistanceTo({height - 50, 100}), 0.02);
  }
}

}  // namespace
}  // namespace jolo
