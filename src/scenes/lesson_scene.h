// The screen of one lesson: its mascot, and the scrolling list of its activities.
#pragma once

#include "config/lesson_data.h"
#include "scenes/framed_scene.h"
#include "services/graphics/assets.h"
#include "ui/scroller.h"

namespace jolo {

// Keeps the chosen lesson and the list built from it. Fields are set up in the order they stand,
// and scroller_ needs both lesson_ and list_ above it.
class LessonScene : public FramedScene {
 public:
  LessonScene(Services& app, const SceneParams& params);

 private:
  ScrollerOptions listTravel() const;
  void createMenu();
  void addRow(const ActivityRecord& activity, float y);
  void addHeading();
  void addMascot();
  void addButtons();

  std::string text(const ActivityRecord& activity, std::string_view suffix) const;
  void onRowTapped(const ActivityRecord& activity);
  void launch(const ActivityRecord& activity);

  // Const, since the rows' touch handlers refer to its activities.
  const LessonRecord lesson_;
  SheetUse icons_;
  Group& list_ = add<Group>();
  Scroller scroller_;
  bool rowsListen_ = false;
  // Empty until the mascot is first touched.
  std::optional<int> mascotChannel_;
};

}  // namespace jolo
