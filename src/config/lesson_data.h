// The lesson catalogue: which activities each lesson offers in this edition, and in what order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "config/layout.h"

namespace jolo {

struct Product;

// The scene of an activity that is listed but does not open.
inline constexpr std::string_view COMING_SOON_SCENE = "coming_soon_scene";

struct ActivityRecord {
  std::string name;
  std::string scene;
  Orientation orientation = Orientation::Landscape;
  Color rgb;  // of its title
  bool recordsAudio = false;
  std::optional<Vector> size;
};

struct LessonRecord {
  struct Picture {
    std::string image;
    Vector size;
  };

  // "animals_whack": the name of its high scores and, in capitals, the stem of its text ids.
  std::string gameID(const ActivityRecord& activity) const { return name + '_' + activity.name; }

  std::string name;
  std::vector<ActivityRecord> activities;
  std::optional<Picture> qerlin;  // the mascot
  std::optional<Picture> title;
};

using LessonCatalogue = std::map<std::string, LessonRecord, std::less<>>;

namespace LessonData {
LessonCatalogue create(const Product& product, const Layout& system);
}

}  // namespace jolo
