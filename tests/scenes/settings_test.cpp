/*
 * Works the settings page as a parent would and checks what is shown, what is heard and what has
 * been saved. openSettings brings a fresh app to the page, and onSlider and nubX translate between
 * a volume and a place on the bar, so drags can be written as volumes. Saved state lives in the
 * documents folder, which the restart test shares between two runs. The later tests cover the
 * language panel, the banner and the developers' aids, where the order of touches decides which
 * layer receives them.
 */
#include <gmock/gmock.h>

#include "config/product.h"
#include "scenes/settings_scene.h"
#include "services/audio/channels.h"
#include "services/audio/music.h"
#include "services/flow/director.h"
#include "services/lang/translation.h"
#include "services/store/database.h"
#include "support/grown_up.h"

namespace jolo {
namespace {

constexpr float NEAR = 0.01F;

// The assertion needs a void function and ends only this one; the calling test runs on after a
// failure.
void openSettings(GrownUp& parent) {
  parent.start();
  parent.press("settings_button");
  ASSERT_EQ(parent.scene(), SETTINGS_SCENE);
}

// Where the nub stands for that volume. It travels 160 of the bar's 175 units.
Vector onSlider(GrownUp& parent, float volume) {
  // For a bar 175 pixels wide, a volume of 0.25 lies 0.25 * 160 = 40 pixels left of the centre.
  // Volumes outside 0 to 1 give places beyond the nub's travel.
  const Rect bar = parent.find("volume_slider.png").value().box;
  return bar.centre() + Vector((volume - 0.5F) * bar.width() * 160 / 175, 0);
}

float nubX(GrownUp& parent) {
  return parent.find("volume_slider_nub").value().box.centre().x;
}

TEST(Settings, SurviveARestart) {
  // Outlives both runs. The inner block ends the first app before the second one opens the same
  // folder.
  const TempDir documents;
  const AppOptions chinese{.product = std::string(JOLO_CHINESE)};
  {
    GrownUp parent({.documents = documents.path()}, chinese);
    openSettings(parent);
    parent.tap(onSlider(parent, 0.25F));
    parent.press("music_button");
    EXPECT_TRUE(parent.reads("Simplified Characters"));
    parent.press("character_button");
    EXPECT_TRUE(parent.reads("Traditional Characters"));
    EXPECT_FALSE(parent.reads("Simplified Characters"));
    parent.press("language_button");
    parent.press("flags/de");
    EXPECT_TRUE(parent.reads("Sprache"));
  }
  GrownUp parent({.documents = documents.path()}, chinese);
  openSettings(parent);
  EXPECT_TRUE(parent.reads("Sprache"));
  // The language is German by now, so the expected words are fetched from the translation instead
  // of written out.
  EXPECT_TRUE(parent.reads(parent.app().translation.get("SETTINGS_TRADITIONAL_CHARACTERS")));
  EXPECT_NEAR(nubX(parent), onSlider(parent, 0.25F).x, 1);
  EXPECT_TRUE(parent.sees("music_button_off"));
  // The music was switched off in the first run, so the second must not even start the track.
  EXPECT_EQ(parent.heard("rezozudirir"), 0);
}

TEST(Settings, TheNubStaysUnderTheFingerOnEveryScreen) {
  for (const DeviceInfo& device : screenShapes()) {
    GrownUp parent({.device = device});
    openSettings(parent);
    parent.drag(onSlider(parent, 0.5F), onSlider(parent, 0.9F));
    EXPECT_NEAR(nubX(parent), onSlider(parent, 0.9F).x, 1);
    EXPECT_NEAR(parent.engine().audio.volume(MUSIC_CHANNEL), 0.9F, NEAR);
    // Goes well past the left end and 200 pixels below the bar: the drag must keep its hold on the
    // nub, and the volume must stop at 0.
    parent.drag(onSlider(parent, 0.5F), onSlider(parent, -0.5F) + Vector(0, 200));
    EXPECT_EQ(parent.app().music.savedVolume(), 0);
  }
}

TEST(Settings, TheVolumeIsSavedOnceASecondAndWhenTheDragIsOver) {
  GrownUp parent;
  openSettings(parent);
  const Music& music = parent.app().music;
  parent.dragTo(1, onSlider(parent, 0.1F), onSlider(parent, 0.3F));
  // The touch at 0.1 is saved at once, while the move to 0.3 falls within the same second and
  // isn't.
  EXPECT_NEAR(music.savedVolume(), 0.1F, NEAR);
  parent.wait(SECOND);
  parent.move(1, onSlider(parent, 0.5F));
  parent.move(1, onSlider(parent, 0.8F));
  // After the second has passed, the move to 0.5 is saved and starts a new wait, so 0.8 stays
  // unsaved until the touch ends. A cancelled touch has to save it just as a lifted finger would.
  EXPECT_NEAR(music.savedVolume(), 0.5F, NEAR);
  parent.cancel(1);
  EXPECT_NEAR(music.savedVolume(), 0.8F, NEAR);
}

TEST(Settings, ScoresAreClearedOnlyAfterAYes) {
  GrownUp parent;
  openSettings(parent);
  Database& db = parent.app().db;
  db.submit("animals_whack", "", 10);
  // Asks the database anew at each call, so the same check serves before and after the clearing.
  const auto scores = [&] { return db.top("animals_whack", 5, true).size(); };

  parent.press("clearscores");
  parent.press("Cancel");
  parent.press("clearscores");
  parent.back();
  EXPECT_EQ(scores(), 1U);
  EXPECT_FALSE(parent.engine().alerts.isOpen());

  parent.press("clearscores");
  parent.press("Yes");
  EXPECT_EQ(scores(), 0U);
  EXPECT_TRUE(parent.reads("High scores cleared"));
}

TEST(Settings, ATouchBesideTheFlagsOnlyClosesTheLanguagePanel) {
  GrownUp parent;
  openSettings(parent);
  const float volume = parent.app().music.savedVolume();
  // Under this gap between the flags lies the volume slider, and the second place lies over the
  // button that clears the scores. Either would react if the touch went through the closing panel,
  // which the checks on volume and alert would show.
  const Vector betweenFlagsOverTheSlider = parent.pixel({187, 76});
  for (const Vector place : {betweenFlagsOverTheSlider, parent.find("clearscores").value().box.centre()}) {
    parent.press("language_button");
    parent.tap(place);
    parent.wait(SECOND);
    EXPECT_FALSE(parent.sees("flags/"));
  }
  EXPECT_TRUE(parent.reads("Language"));
  EXPECT_EQ(parent.app().music.savedVolume(), volume);
  EXPECT_FALSE(parent.engine().alerts.isOpen());

  parent.press("language_button");
  parent.press("lang/jap_fill");
  EXPECT_EQ(parent.app().translation.lang(), "ja");
  EXPECT_EQ(parent.heard("rezozudirir"), 1) << "the music plays on";
}

TEST(Settings, TheBackKeyClosesTheLanguagePanelAndThenLeaves) {
  for (const char* product : {"JEanimals", "JS", "JC", "JF", "JG"}) {
    GrownUp parent({}, {.product = product});
    openSettings(parent);
    parent.press("language_button");
    // The first back key must be used up by the panel; only the next one may leave the page.
    parent.back();
    parent.wait(SECOND);
    EXPECT_EQ(parent.scene(), SETTINGS_SCENE) << product;
    EXPECT_FALSE(parent.sees("flags/")) << product;
    parent.back();
    parent.wait(SECOND);
    EXPECT_NE(parent.scene(), SETTINGS_SCENE) << product;
  }
}

// The desktop's advert plug-in has no banner, so the test calls back in its place.
struct PageWithBanner : SettingsScene {
  using SettingsScene::accomodateBanner;
  using SettingsScene::SettingsScene;
};

TEST(Settings, AskForABannerAndMakeRoomForItOnce) {
  GrownUp parent;
  parent.start();
  auto& page = parent.app().director.directorView().add<PageWithBanner>(parent.app());
  // Building the page is enough to ask for the banner.
  EXPECT_EQ(parent.count(JournalEntry::Type::Advert, "banner"), 1);
  page.accomodateBanner(50);
  // The same height again must move nothing: the panel ends at 270 after one call, and taking off
  // 50 twice would leave it at 220.
  page.accomodateBanner(50);
  EXPECT_EQ(parent.find("arrow_button").value().box.centre(), parent.pixel({31, 240}));
  EXPECT_EQ(parent.find("full_panel").value().box, Rect::at({}, parent.pixel({480, 270})));
}

TEST(Settings, HideTheDevelopersAidsUnlessSwitchedOn) {
  GrownUp parent;
  openSettings(parent);
  // The same place opens the debug menu for the developer below, so here it has to do nothing.
  parent.tap(parent.pixel({300, 250}));
  EXPECT_FALSE(parent.sees("DEBUG MENU") || parent.sees("AdsLog") || parent.sees("character_button"));

  GrownUp developer({}, {.switches = {.ADSLOG = true, .DEBUG = true}});
  openSettings(developer);
  developer.press("language_button");  // the log's icon, which is in front
  EXPECT_TRUE(developer.sees("phase: failed\ntype: banner"));
  // This touch only closes the log. The next one at the same place opens the menu.
  developer.tap(developer.pixel({300, 250}));
  EXPECT_FALSE(developer.sees("phase: "));

  developer.tap(developer.pixel({300, 250}));
  developer.tap("Toggle Particles");
  EXPECT_TRUE(developer.reads("Particles off"));
  // The menu changes the running app's switches, not just the text on the screen.
  EXPECT_TRUE(developer.app().switches.DISABLE_PARTICLES);

  developer.tap(developer.pixel({300, 250}));
  developer.tap("Fast Hammer");
  EXPECT_TRUE(developer.waitUntil([&] { return developer.scene() != SETTINGS_SCENE; }, 2 * SECOND));
}

}  // namespace
}  // namespace jolo
