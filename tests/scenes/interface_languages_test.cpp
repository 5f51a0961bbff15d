// Every screen outside the games, in every interface language. A missing glyph fails the player itself.
#include <gmock/gmock.h>

#include "config/menu_data.h"
#include "config/product.h"
#include "services/flow/scene.h"
#include "services/lang/translation.h"
#include "support/grown_up.h"

namespace jolo {
namespace {

// Each text lies within the width of the last such picture drawn before it.
void expectTextsFit(GrownUp& parent, std::string_view holder) {
  std::optional<Rect> room;
  int texts = 0;
  for (const VisibleObject& object : parent.objects()) {
    if (object.name.find(holder) != std::string::npos) room = object.box;
    if (object.name.find("_edges") != std::string::npos && room) break;  // the frame round a row, and what is on it
    if (!room || object.kind != Description::Kind::Text) continue;
    ++texts;
    EXPECT_THAT(object.name, Not(testing::HasSubstr("_"))) << "an id in place of a text";
    EXPECT_TRUE(object.box.left >= room->left && object.box.right <= room->right) << object.name << " in " << holder;
  }
  EXPECT_GT(texts, 0) << holder;
}

struct InterfaceLanguage : testing::TestWithParam<UiLanguage> {};

TEST_P(InterfaceLanguage, FitsEveryScreen) {
  GrownUp parent({.device = {"iPad", 1024, 768}}, {.product = std::string(JOLO_ENGLISH)});
  parent.goTo(SETTINGS_SCENE);
  parent.press("language_button");
  parent.press("flags/" + std::string(GetParam().code));
  expectTextsFit(parent, "full_panel");
  EXPECT_FALSE(parent.find(parent.app().translation.get("SETTINGS_MUSIC"))
                   .value()
                   .box.overlaps(parent.find("volume_slider.png").value().box));

  const std::pair<std::string_view, std::string_view> SCREENS[] = {
      {PARENTS_SCENE, "full_panel"}, {APPS_SCENE, "line_shadow"}, {MENU_SCENE, "lesson_button"}};
  for (const auto& [scene, holder] : SCREENS) {
    parent.goTo(scene);
    expectTextsFit(parent, holder);
  }
  parent.press("parents_button");
  expectTextsFit(parent, "parent_panel");
  parent.back();

  for (const std::string& lesson : parent.app().menu.ALL_LESSONS) {
    parent.changeScene(LESSON_SCENE, lesson);
    parent.wait(GrownUp::SCREEN_SETTLES);
    expectTextsFit(parent, "activity/button");
  }
}

INSTANTIATE_TEST_SUITE_P(All, InterfaceLanguage, testing::ValuesIn(UI_LANGUAGES));

}  // namespace
}  // namespace jolo
