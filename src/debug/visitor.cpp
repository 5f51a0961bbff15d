/*
 * Plans a whole walk through the app as a queue of steps, then takes them one by one on the app's
 * timers. The constructor fills the queue with the lesson walk followed by the menu walk. Each
 * call of visit takes one step off the front and books the next call. An empty queue or a pause
 * ends that chain: finish shows a last message and removes the label.
 */
#include "debug/visitor.h"

#include "base/console.h"
#include "base/lists.h"
#include "config/menu_data.h"
#include "engine/engine.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/lang/translation.h"
#include "services/lang/ui_languages.h"
#include "services/services.h"

namespace jolo {
namespace {

using Kind = VisitorStep::Kind;
using Steps = std::vector<VisitorStep>;

constexpr Millis LANGUAGE_DELAY = 300;
constexpr Millis FAREWELL_TIME = 3000;

VisitorStep scene(std::string_view module, std::string lesson = {}) {
  return {Kind::Scene, std::string(module), std::move(lesson)};
}

LessonCatalogue listedLessons(const Services& app) {
  LessonCatalogue lessons = LessonData::create(app.product, app.system);
  // Drops catalogue entries that the menu's list does not name, so that both walks cover the same
  // lessons.
  std::erase_if(lessons, [&](const auto& entry) { return !contains(app.menu.ALL_LESSONS, entry.first); });
  return lessons;
}

}  // namespace

Steps lessonSteps(const Services& app, const std::vector<std::string>& only) {
  Steps steps;
  for (const auto& [key, lesson] : listedLessons(app)) {
    if (!only.empty() && !contains(only, key)) continue;
    steps.push_back(scene(LESSON_SCENE, key));
    for (const ActivityRecord& activity : lesson.activities) {
      // Each activity is entered twice: left once after a replay and once straight away. A lesson
      // with two activities takes 1 + 2 * 5 + 1 = 12 steps.
      add(steps, Steps{scene(activity.scene), {Kind::Replay}, {Kind::Exit}, scene(activity.scene), {Kind::Exit}});
    }
    steps.push_back(scene(MENU_SCENE));
  }
  return steps;
}

Steps menuSteps(const Services& app) {
  Steps steps;
  const std::vector<std::string> lessons = keys(listedLessons(app));
  // Goes backwards, so the walk ends in the first language of the list.
  for (auto language = UI_LANGUAGES.rbegin(); language != UI_LANGUAGES.rend(); ++language) {
    add(steps, Steps{scene("scenes.settings_scene"),
                     {Kind::Language, std::string(language->code)},
                     scene(MENU_SCENE),
                     scene("scenes.apps_scene"),
                     scene(MENU_SCENE)});
    for (const std::string& lesson : lessons) steps.push_back(scene(LESSON_SCENE, lesson));
    steps.push_back(scene(MENU_SCENE));
  }
  return steps;
}

Visitor::Visitor(Services& app, Millis delay)
    : Text(app.engine.systemFont, "JACKHAMMER!", {.size = 12}), app_(app), delay_(delay) {
  add(add(steps_, lessonSteps(app)), menuSteps(app));
  setPosition({app.system.width / 2, app.system.height - 60});
  // Only sets a flag; the walk stops when the next visit finds it.
  app.controller.onAction(*this, Action::Pause, [this] { cancelled_ = true; });
}

void Visitor::visit() {
  if (cancelled_) {
    finish("JACKHAMMER CANCELLED");
  } else if (const auto step = shift(steps_)) {
    // The delay depends on the step being taken now and runs until the one after it.
    app_.timers.after(*this, step->kind == Kind::Language ? LANGUAGE_DELAY : delay_, [this] { visit(); });
    take(*step);
  } else {
    finish("JACKHAMMER COMPLETE!");
  }
}

void Visitor::take(const VisitorStep& step) {
  switch (step.kind) {
    case Kind::Replay: app_.controller.replay(); break;
    case Kind::Exit: app_.controller.exit(); break;
    case Kind::Language: app_.translation.changeLanguage(step.name); break;
    case Kind::Scene:
      trace("--------\nVISITING {}\n--------", step.name);
      setText(step.name);
      app_.director.changeScene(step.name, {.name = step.lesson});
      break;
  }
}

void Visitor::finish(std::string text) {
  setText(std::move(text));
  app_.timers.after(*this, FAREWELL_TIME, [this] { remove(); });
}

void startVisitor(Services& app, Millis delay) {
  // The stage holds the visitor, so it outlasts this call; the first step is taken at once.
  app.engine.display.stage().add<Visitor>(app, delay).visit();
}

}  // namespace jolo
