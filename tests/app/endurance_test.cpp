// A three-year-old cannot break it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/text.h"
#include "config/editions.h"
#include "config/lesson_data.h"
#include "config/product.h"
#include "debug/visitor.h"
#include "services/flow/director.h"
#include "sim/masher.h"
#include "support/child.h"

namespace jolo {
namespace {

constexpr Millis MINUTE = 60 * SECOND;

Platform withMicrophone(DeviceInfo device, std::uint32_t seed) {
  return {.device = std::move(device),
          .seed = seed,
          .microphone = makeLoopMicrophone(JOLO_RESOURCES "/audio/sfx/mp3/clap.mp3")};
}

class Walk : public testing::TestWithParam<std::string_view> {};

TEST_P(Walk, TheVisitorCompletesIt) {
  Child child(withMicrophone({}, 1), {.product = std::string(GetParam())});
  child.wait(3 * SECOND);
  // The visitor runs inside the app while the loop only moves time on in steps of 2 s. The text is
  // looked for once more afterwards, so running out of the 10 minutes fails the test instead of
  // hanging it.
  startVisitor(child.app(), 300);
  while (child.now() < 10 * MINUTE && !child.reads("JACKHAMMER COMPLETE!")) child.wait(2 * SECOND);
  EXPECT_TRUE(child.reads("JACKHAMMER COMPLETE!"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Walk, testing::ValuesIn(ALL_EDITIONS),
                         [](const auto& edition) { return std::string(edition.param); });

// With only the back key and the buttons on the screen.
bool findTheWayBack(Child& child) {
  // Taps the first name in the list that is on the screen, so the order of the list is the
  // priority, and returns whether there was one.
  const auto pressOneOf = [&](std::initializer_list<std::string_view> buttons) {
    const auto* seen = std::ranges::find_if(buttons, [&](std::string_view name) { return child.sees(name); });
    if (seen != buttons.end()) child.tap(*seen);
    return seen != buttons.end();
  };
  for (int step = 0; step < 30; ++step) {
    child.wait(SECOND);
    const bool covered = child.engine().alerts.isOpen() || child.objects().empty();
    // Step 0 never counts as success: even a walk that begins in the lesson scene has to make one
    // press and still be there, or come back.
    if (!covered && child.scene() == LESSON_SCENE && step > 0) return true;
    // In the menu the odd steps tap the middle of the screen and the even ones try the buttons or
    // the back key, so neither way can block the other for all 30 steps.
    if (!covered && child.scene() == MENU_SCENE && step % 2 == 1) {
      child.tap(child.engine().screen.pixelSize / 2);
    } else if (covered || !pressOneOf({"square/menu_button", "panel/menu_button", "arrow_button"})) {
      child.back();
    }
  }
  return false;
}

struct Session {
  const char* product;
  size_t screen;
};

class Mashing : public testing::TestWithParam<Session> {};

// JOLO_MASH_MINUTES lengthens each session, for a soak run.
TEST_P(Mashing, LeavesNoErrorAndNoDeadEnd) {
  const char* minutes = std::getenv("JOLO_MASH_MINUTES");
  const Millis length = parseNumber(minutes ? minutes : "").value_or(8) * MINUTE;
  // One seed drives the app, the masher and the lengths of the bouts, so a failure replays only
  // with the same JOLO_MASH_MINUTES: another length is another session, not a longer version of
  // this one.
  const auto seed = static_cast<std::uint32_t>(GetParam().screen + static_cast<size_t>(length));
  Child child(withMicrophone(screenShapes()[GetParam().screen], seed), {.product = GetParam().product});
  Masher masher(child.engine(), seed);
  Random random(seed);

  std::vector<std::string> scenes{"scenes.MenuScene", "scenes.settings_scene", "scenes.ParentsScene",
                                  "scenes.apps_scene"};
  const LessonCatalogue lessons = LessonData::create(child.app().product, child.app().system);
  for (const auto& activity : lessons.at("animals").activities) scenes.push_back(activity.scene);
  const auto mash = [&](Masher::Mood mood, Millis time) {
    // The end is fixed before the first act, and each act returns how long to wait after it, so
    // the last one may run a little past the end.
    for (const Millis end = child.now() + time; child.now() < end;) child.wait(masher.act(mood));
    masher.letGo();
  };

  // Later rounds play long enough to reach the high scores.
  for (size_t round = 0; child.now() < length; ++round) {
    child.goToLesson();
    child.changeScene(scenes[round % scenes.size()]);
    mash(Masher::Mood::Playful, random(round < scenes.size() ? 20 : 300) * SECOND);
    mash(Masher::Mood::Wild, random(30) * SECOND);
    ASSERT_TRUE(findTheWayBack(child)) << "stuck in " << child.scene() << " in round " << round;
    child.openActivity("whack");
    ASSERT_TRUE(child.listenFor("whack_popup")) << "no game starts in round " << round;
    // The popup heard in this round must not answer for the next one.
    child.forgetSounds();
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Mashing,
                         testing::Values(Session{"JEanimals", 0}, Session{"JC", 1}, Session{"JE", 2}, Session{"JG", 3}),
                         [](const auto& session) { return session.param.product; });

}  // namespace
}  // namespace jolo
