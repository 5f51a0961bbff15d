/*
 * Watches the voice game's stage, audience and studio from the outside, through the pictures
 * drawn, their tint and the resources held. Every test begins with a stage that has been entered
 * and reset and has had a second to settle. From there the tests wait until just before and just
 * after a change is due, which pins down its time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/voice/sprites/crowd_sprites.h"
#include "games/voice/stage.h"
#include "games/voice/studio.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/graphics/assets.h"
#include "support/child.h"

namespace jolo::voice_game {
namespace {

class VoiceStage : public testing::Test {
 protected:
  VoiceStage() {
    stage.enter();
    stage.reset();
    child.wait(SECOND);
  }

  Child child;
  // Declared after the child because it is created inside that child's view, which also owns it.
  Stage& stage = child.app().director.directorView().add<Stage>(child.app());
};

TEST_F(VoiceStage, TheCurtainsStayOnTheEdgesBringUpTheLightAndStopWithTheGame) {
  EXPECT_FLOAT_EQ(child.find("floor")->tint.red, 100.F / 256);
  stage.revealItems();
  ASSERT_TRUE(child.waitToSee("curtains03"));
  child.app().controller.pause();
  // A second is ample for the curtains to move on, so the same frame afterwards shows that they
  // stand still with the paused game.
  child.wait(SECOND);
  EXPECT_TRUE(child.sees("curtains03"));

  child.app().controller.resume();
  ASSERT_TRUE(child.waitToSee("curtains05"));
  EXPECT_EQ(child.findAll("curtains05").at(0).box.left, 0) << "in place from its first frame";
  child.wait(Child::FRAME);
  // The light comes up one frame after the curtains are in place. The mushroom gets half of the
  // floor's 220.
  EXPECT_FLOAT_EQ(child.find("floor")->tint.red, 220.F / 256);
  EXPECT_FLOAT_EQ(child.find("mushroom")->tint.red, 110.F / 256);
}

TEST_F(VoiceStage, TheAudienceSettlesTwoSecondsAfterItsLastReaction) {
  stage.audience(Reaction::Boo);
  child.wait(500);
  stage.audience(Reaction::Cheer);
  child.wait(1900);
  // By now 2400 ms have passed since the first reaction but only 1900 since the second, so a timer
  // left over from the first would already have settled the audience. The next wait brings it to
  // 2050.
  EXPECT_FALSE(child.sees("mushroom01"));
  child.wait(150);
  EXPECT_TRUE(child.sees("mushroom01"));
}

TEST_F(VoiceStage, TheAudienceLeavesWithTheStageAndIsBackWhenItReturns) {
  // Exactly one, so a sheet that is loaded twice fails as well as one that is absent.
  const auto seated = [&] { return std::ranges::count(child.app().assets.list(), "crowdSprites") == 1; };
  stage.audience(Reaction::Cheer);
  stage.exit();
  child.wait(600);
  EXPECT_TRUE(seated()) << "still in sight";
  // The sheet is still held 600 ms after the exit and released by 800, so it does not vanish while
  // the stage is on its way out.
  child.wait(200);
  EXPECT_FALSE(seated());

  stage.enter();
  child.wait(SECOND);
  EXPECT_TRUE(seated());
  EXPECT_EQ(child.findAll("mushroom01").size(), 1U) << "waiting, once";
}

TEST_F(VoiceStage, TheStudioLetsGoOfItsDeskOnceOutOfSightAndBringsItBack) {
  child.wait(3 * SECOND);  // past the splash, so that no other screen loads pictures meanwhile
  Studio& studio = child.app().director.directorView().add<Studio>(child.app());
  studio.enter();
  child.wait(SECOND);
  const size_t shown = child.engine().textures.bytesInUse();
  studio.exit();
  child.wait(800);
  EXPECT_LT(child.engine().textures.bytesInUse(), shown);

  studio.enter();
  child.wait(Child::FRAME);
  // Exactly the same amount one frame later: the desk is back at once, and nothing has been loaded
  // twice.
  EXPECT_EQ(child.engine().textures.bytesInUse(), shown);
  std::vector<std::string> backToFront;
  for (const VisibleObject& seen : child.findAll("")) backToFront.push_back(seen.name);
  // A name that is not drawn gets the place past the end, so a missing table fails the comparison
  // too.
  const auto place = [&](std::string_view name) { return std::ranges::find(backToFront, name) - backToFront.begin(); };
  EXPECT_LT(place("_games/voice/images/table.png"), place("p_off")) << "behind the lights";
}

TEST_F(VoiceStage, TheAudiencesOlderTableFollowsItsSheet) {
  const auto frames = crowd_sprites::getSpriteSheetData(child.engine().files).frames;
  const auto doubled = crowd_sprites::getSpriteSheetData(child.engine().files, SheetSize::Double).frames;
  // The sum has one term for each part of the sheet. The U makes it unsigned, like the size that
  // it is compared with.
  ASSERT_EQ(frames.size(), 24U + 32 + 30 + 15 + 41);
  EXPECT_EQ(frames[0].name, "apple01.png");
  EXPECT_TRUE(frames[0].spriteTrimmed);
  EXPECT_EQ(doubled.at(0).spriteColorRect.topLeft(), frames[0].spriteColorRect.topLeft() * 2);
}

}  // namespace
}  // namespace jolo::voice_game
