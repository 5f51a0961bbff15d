/*
 * Shows one lesson's activities as a scrolling list and starts the one that is tapped. A touch on
 * a row goes first to the scroller, then as a tap to onRowTapped, which filters out what cannot
 * run, and last to launch, which fills app_.game and changes the scene. The flag
 * product.menuActive decides the heading and the buttons, as this screen is either reached from
 * the menu or is itself the home.
 */
#include "scenes/lesson_scene.h"

#include <fmt/core.h>

#include "base/text.h"
#include "config/product.h"
#include "engine/engine.h"
#include "scenes/lesson_title.h"
#include "scenes/mascots/lesson_mascot.h"
#include "services/audio/microphone_probe.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/flow/current_game.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/graphics/bmf.h"
#include "services/graphics/fonts.h"
#include "services/graphics/images.h"
#include "services/graphics/sprite_factory.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "ui/back_button.h"
#include "ui/settings/screen_buttons.h"

namespace jolo {
namespace {

constexpr Millis SETTLE_TIME = 300;  // the tap that led here must not start a game
constexpr float LIST_INSET = 293;    // from the right edge
constexpr float LIST_ENTRY_DROP = 50;
constexpr float FIRST_ROW_Y = 15;
constexpr float ROW_PITCH = 89;
constexpr Vector ROW_SIZE{272, 88};
constexpr float USUAL_ROWS = 6;

// What differs between the shapes of screen.
struct Metrics {
  const char* frameImage = "images/lesson/lesson_frame.png";
  float travel = 255;  // of a list of the usual length
  Vector titlePosition{15, 37};
  float titleScale = 0.69F;
  float titleWidth = 156;
  float mascotScale = 1;
};

Metrics metricsFor(const Layout& system) {
  if (system.isPad) return {.travel = 219, .titlePosition = {15, 40}};
  // Given by position, so the values must follow the order of the fields in Metrics.
  if (system.isPhone5) return {"images/lesson/lesson_frame@iPhone5.png", 204, {18, 37}, 0.72F, 238, 1.2F};
  return {};
}

// Falls back from the asked name to the lesson last shown, and from that to "colors"; the fallback
// has to be in the catalogue. The record is returned as a copy, because the catalogue ends with
// the function.
LessonRecord chooseLesson(Services& app, const std::string& name) {
  const LessonCatalogue lessons = LessonData::create(app.product, app.system);
  const auto named = lessons.find(name);
  return named != lessons.end() ? named->second : lessons.at(app.controller.lastLesson.value_or("colors"));
}

}  // namespace

LessonScene::LessonScene(Services& app, const SceneParams& params)
    : FramedScene(app),
      lesson_(chooseLesson(app, params.name)),
      icons_(app.assets, "activitySheet", "art.menu.activity_icons"),
      scroller_(app, list_, listTravel()) {
  app.input.setMultitouch(false);
  // The name that was resolved is remembered, not params.name, so a later visit without a name
  // comes back to this lesson.
  app.controller.lastLesson = lesson_.name;
  app.fonts.unload();

  // list_ is already a child through its member initialiser, so the pattern is sent behind it. The
  // edges and the frame are added later and lie over the rows that scroll past.
  addFullFrameImage(*this, "images/fullscreen_pattern_dark.png").toBack();
  createMenu();
  addFullFrameImage(*this, "images/fullscreen_pattern_dark_edges.png");
  addFullFrameImage(*this, metricsFor(app.system).frameImage);
  addHeading();
  addMascot();
  addButtons();

  if (!params.keepMusic) app.music.play("rezozudirir");
  app.timers.after(*this, SETTLE_TIME, [this] { rowsListen_ = true; });
}

ScrollerOptions LessonScene::listTravel() const {
  const Layout& system = app_.system;
  const float top = 7 * system.thinness;
  const float extraRows = static_cast<float>(lesson_.activities.size()) - USUAL_ROWS;
  const float lostHeight = system.picture.height() - system.height;
  // Each row beyond six lets the list travel 89 further. With 8 rows, a travel of 255, thinness 1
  // and no lost height, y runs from 7 down to 7 - 255 - 178 = -426.
  return {.axis = &Vector::y,
          .lowest = top - metricsFor(system).travel - extraRows * ROW_PITCH - lostHeight,
          .highest = top,
          .reach = 90,
          .glideDivisor = 4};
}

void LessonScene::createMenu() {
  float y = FIRST_ROW_Y;
  // std::exchange hands over the old y and stores the next, so rows start at 15, 104, 193 and so
  // on.
  for (const ActivityRecord& activity : lesson_.activities) addRow(activity, std::exchange(y, y + ROW_PITCH));

  const float top = listTravel().highest;
  list_.setPosition({frame().right - LIST_INSET, top + LIST_ENTRY_DROP});
  scroller_.glideTo(top);
}

void LessonScene::addRow(const ActivityRecord& activity, float y) {
  auto& row = list_.add(std::make_unique<Group>(), {0, y});
  row.add(app_.images.create("images/lesson/activity/button.png", ROW_SIZE), ROW_SIZE / 2);
  row.add(
      app_.sprites.create({.name = fmt::format("{}_icon_{}@2x", lesson_.name, activity.name), .sheet = icons_.id()}),
      {43, 45});
  row.add(app_.bmf.newColoredString(text(activity, "_TITLE"), {.rgb = activity.rgb, .scale = 0.37F}), {80, 33});
  row.add(app_.bmf.newColoredString(text(activity, "_DESC"), {.scale = 0.25F}), {80, 53});

  // The handler refers to a record inside lesson_, which is const and so never moves its
  // activities.
  row.touch.connect(*this, [this, &row, &activity](const TouchEvent& event) {
    // Until rowsListen_ is set the scroller gets no touches either, so the list cannot be dragged.
    // The touch still counts as handled.
    if (rowsListen_ && scroller_.onTouch(row, event)) onRowTapped(activity);
    return true;
  });
}

void LessonScene::addHeading() {
  if (app_.product.menuActive) {
    const Metrics metrics = metricsFor(app_.system);
    add(std::make_unique<LessonTitle>(app_, lesson_.name, metrics.titleScale, metrics.titleWidth),
        frame().topLeft() + metrics.titlePosition);
  } else {
    add(app_.images.create("art/brand/logos/" + app_.product.logoPrefix + "_270.png", {135, 71}),
        {frame().left + 15, 45})
        .setAnchor({0, 0.5F});
  }
}

void LessonScene::addMascot() {
  const MascotDesign* design = findMascot(lesson_.name);
  if (!design) return;
  auto& mascot = add(std::make_unique<LessonMascot>(app_, *design), {frame().left + 90, frame().centre().y + 10});
  mascot.setScale(metricsFor(app_.system).mascotScale);
  mascot.touch.connect(*this, [this, &mascot](const TouchEvent& event) {
    if (!event.began()) return true;
    if (mascotChannel_) app_.sfx.stop(*mascotChannel_);
    mascotChannel_ = app_.sfx.play("menu/icon_" + lesson_.name);
    mascot.playOnTouchedAnimation();
    return true;
  });
}

void LessonScene::addButtons() {
  const Vector corner(frame().left + 30, frame().bottom - 30);
  if (app_.product.menuActive) {
    add<BackButton>(
        app_,
        BackButtonOptions{.action = BackButtonOptions::Destination{MENU_SCENE}, .position = corner, .slideTime = 0});
  } else {
    add<SettingsButton>(app_, corner);
    add<ParentsButton>(app_, corner + Vector(61, 0));
  }
}

// A game ID of "abc" with the suffix "_TITLE" looks up "ABC_TITLE".
std::string LessonScene::text(const ActivityRecord& activity, std::string_view suffix) const {
  return app_.translation.get(toUpper(lesson_.gameID(activity)).append(suffix));
}

// A row marked as coming soon stays silent, while a scene the director lacks brings up a notice.
// The microphone is probed only for activities that record.
void LessonScene::onRowTapped(const ActivityRecord& activity) {
  if (activity.scene == COMING_SOON_SCENE) return;
  const Translation& texts = app_.translation;
  if (!app_.director.hasScene(activity.scene)) {
    app_.engine.alerts.show(*this, {.title = "Coming soon!", .buttons = {"OK"}});
  } else if (activity.recordsAudio && !deviceHasMicrophone(app_.engine.recorder)) {
    app_.engine.alerts.show(
        *this, {texts.get("DEVICE_NO_MIC_TITLE"), texts.get("DEVICE_NO_MIC_BODY"), {texts.get("DIALOG_OK")}});
  } else {
    launch(activity);
  }
}

void LessonScene::launch(const ActivityRecord& activity) {
  app_.sfx.playClick();
  // Keeps a second tap from launching again while the scene changes.
  rowsListen_ = false;
  // Filled in before the scene change, so that the next scene can find which game it runs.
  app_.game = {.gameID = lesson_.gameID(activity), .gameName = text(activity, "_TITLE"), .gameNameRGB = activity.rgb};
  app_.director.changeScene(activity.scene);
}

}  // namespace jolo
