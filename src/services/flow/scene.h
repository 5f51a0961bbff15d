// A screen or an activity. All its state is its members: making it opens it, and destroying it leaves nothing behind.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/group.h"

namespace jolo {

struct Services;

inline constexpr std::string_view SPLASH_SCENE = "scenes.splash_scene";
inline constexpr std::string_view LESSON_SCENE = "scenes.LessonScene";
inline constexpr std::string_view MENU_SCENE = "scenes.MenuScene";
inline constexpr std::string_view SETTINGS_SCENE = "scenes.settings_scene";
inline constexpr std::string_view PARENTS_SCENE = "scenes.ParentsScene";
inline constexpr std::string_view APPS_SCENE = "scenes.apps_scene";

struct SceneParams {
  std::string name;        // the lesson to show; empty for none
  bool keepMusic = false;  // the track that is playing goes on
  bool first = false;      // no fade
};

class Scene : public Group {
 protected:
  explicit Scene(Services& app) : app_(app) {}

  Services& app_;
};

}  // namespace jolo
