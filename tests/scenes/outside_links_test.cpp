// Whatever leads out of the app: the parents' page, the cards of the other apps and the share stack.
#include <gmock/gmock.h>

#include "config/product.h"
#include "services/flow/director.h"
#include "support/grown_up.h"
#include "ui/settings/share_stack.h"

namespace jolo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first test presses these in order and expects the addresses in the same order, so a change
// here must be made there too.
constexpr const char* LINK_BUTTONS[] = {"review_button",   "help_button",   "mail_button",
                                        "facebook_button", "google_button", "twitter_button"};
constexpr Millis GLIDE = 3 * SECOND;

// Without this settings file the link addresses are empty, which the test for empty settings
// relies on.
AppOptions withLinks(std::string_view product = JOLO_ENGLISH_ANIMALS) {
  return {.product = std::string(product), .settings = JOLO_RESOURCES "/../tests/scenes/links.json"};
}

TEST(ParentsPage, OpensTheAddressesThatTheSettingsGive) {
  // Model and architecture come back percent-encoded in the body of the mail: "Slate 7 (arm)"
  // becomes "Slate%207%20%28arm%29".
  GrownUp parent({.device = {.model = "Slate 7", .store = "google", .architecture = "arm"}}, withLinks());
  parent.start();
  parent.press("parents_button");
  // One pass at the door is enough; the buttons on the page open their links without another gate.
  parent.passGate();
  for (const char* button : LINK_BUTTONS) parent.press(button);
  EXPECT_THAT(
      parent.opened(),
      ElementsAre("market://details?id=example.this", "https://maker.example/support/android",
                  "mailto:help%26me@maker.example?body=Jolo%20English%20Animals%209.54%20on%20Slate%207%20%28arm%29",
                  "faces://maker", "https://plus.example/maker", "https://birds.example/maker"));

  parent.back();
  parent.wait(SECOND);
  EXPECT_TRUE(parent.sees("animals_icon_"));
}

TEST(ParentsPage, FallsBackOnTheWebWhenTheNetworksAppIsMissing) {
  // The opener's answer says whether an address could be opened. It refuses the app's own scheme
  // here, and since opened() lists attempts, both addresses appear.
  GrownUp parent({.opener = [](const std::string& url) { return url.starts_with("https:"); }}, withLinks());
  parent.goTo(PARENTS_SCENE);
  parent.press("facebook_button");
  EXPECT_THAT(parent.opened(), ElementsAre("faces://maker", "https://faces.example/maker"));
}

TEST(ParentsPage, OpensNothingForEmptySettingsAndSaysSoOnce) {
  for (const char* store : {"google", "none"}) {  // the second has no support page at all
    GrownUp parent({.device = {.store = store}});
    parent.goTo(PARENTS_SCENE);
    for (const char* button : LINK_BUTTONS) {
      testing::internal::CaptureStderr();
      parent.press(button);
      // Counts line ends, so each press must write exactly one line. The capture starts anew for
      // each button to keep the presses apart.
      EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << store << ' ' << button;
    }
    EXPECT_THAT(parent.opened(), IsEmpty());
  }
}

TEST(ParentsPage, MovesUpWhereTheStoreHasNoRating) {
  GrownUp parent({}, withLinks(JOLO_ENGLISH_NABI));
  parent.goTo(PARENTS_SCENE);
  EXPECT_FALSE(parent.sees("review_button"));
  EXPECT_EQ(parent.find("help_button").value().box.centre(), parent.pixel({31, 30}));
}

TEST(OtherApps, ACardOpensItsOwnStorePageAndOnlyThroughTheGate) {
  GrownUp parent({.device = {.store = "amazon"}}, withLinks(JOLO_ENGLISH));
  parent.start();
  parent.press("app_button");
  parent.wait(GLIDE);
  parent.press("icons/JS/");
  // One finger isn't enough for the gate, so this attempt fails and the card has to be pressed
  // again below.
  parent.swipe({parent.gateDirection() * 120});
  EXPECT_THAT(parent.opened(), IsEmpty());

  parent.press("icons/JS/");
  parent.passGate();
  // Brings the next card into reach. The row is still there because passing the gate leaves the
  // scene as it was.
  parent.drag(parent.pixel({400, 100}), parent.pixel({100, 100}));
  parent.wait(GLIDE);
  parent.press("icons/JC/");
  parent.passGate();
  EXPECT_THAT(parent.opened(),
              ElementsAre("amzn://apps/android?p=example.spanish", "amzn://apps/android?p=example.chinese"));

  parent.press("arrow_button");
  EXPECT_EQ(parent.scene(), MENU_SCENE);
}

TEST(OtherApps, TheLongestRowCanBeDraggedToItsEndAndBack) {
  GrownUp parent({.device = {"iPad", 1024, 768}});
  parent.goTo(APPS_SCENE);
  parent.wait(GLIDE);
  // Taken at rest, since the last check wants exactly this box again and not merely one nearby.
  const Rect firstCard = parent.find("stories_ad").value().box;
  const auto flingToTheEnd = [&](Vector from, Vector to) {
    // Repeated so that the longest row surely reaches its end; flings beyond that must leave it
    // standing there.
    for (int fling = 0; fling < 5; ++fling) {
      parent.drag(parent.pixel(from), parent.pixel(to));
      parent.wait(GLIDE);
    }
  };
  flingToTheEnd({450, 100}, {80, 100});
  EXPECT_FALSE(parent.sees("stories_ad"));
  flingToTheEnd({100, 100}, {470, 100});
  EXPECT_EQ(parent.find("stories_ad").value().box, firstCard);
}

TEST(ShareStack, UnfoldsLinksThatEachHaveAGate) {
  GrownUp parent({}, withLinks());
  parent.start();
  // Puts the stack straight into the view over the running scene, so the test needs no scene that
  // has one.
  parent.app().director.directorView().add<ShareStack>(parent.app(), Vector(160, 280));
  EXPECT_FALSE(parent.sees("twitter_button"));

  parent.press("share_button");
  parent.wait(SECOND);
  // The unfolded button stands 172 units above the stack's own place, at y = 108.
  EXPECT_EQ(parent.find("review_button").value().box.centre(), parent.pixel({160, 280 - 172}));
  parent.press("twitter_button");
  EXPECT_THAT(parent.opened(), IsEmpty());
  parent.passGate();
  EXPECT_THAT(parent.opened(), ElementsAre("https://birds.example/maker"));

  // A second press folds the stack again, and the links are gone once the movement is over.
  parent.press("share_button");
  parent.wait(SECOND);
  EXPECT_FALSE(parent.sees("twitter_button"));
}

}  // namespace
}  // namespace jolo
