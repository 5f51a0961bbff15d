/*
 * Lays out one flag and name for each interface language on a board that slides over a veil.
 * enter() takes over the Android back key, darkens the veil and brings the board in. A touch on
 * the veil, the back key or a choice ends in exit(), which gives the key back and reverses the
 * movement. A choice also changes the language and then calls the completion callback.
 */
#include "ui/settings/lang_panel.h"

#include <fmt/core.h>

#include <utility>

#include "config/layout.h"
#include "services/analytics/analytics.h"
#include "services/audio/sfx.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis MOVE_TIME = 300;
constexpr int COLUMNS = 3;
constexpr float LANG_COL_SPACING = 105;
constexpr Vector FIRST_CELL{-1, -1.5F};  // the top of its flag, in cells from the board's centre
constexpr Vector FLAG_SIZE{225, 150};
constexpr float GRAPHIC_PER_TEXT_SCALE = 11.F / 6;

// What differs between the classes of device.
struct Metrics {
  float boardXScale = 0.9F;
  float scale = 1;
  float flagScale = 0.35F;
  float textScale = 0.3F;
  float rowSpacing = 86;
  float nameDrop = 65;  // from the top of the flag
};

Metrics metricsFor(const Layout& system) {
  // Checked before isApple, so a device for which both hold gets these values. Fields not named
  // here keep the defaults of Metrics.
  if (system.isPhone5) return {.boardXScale = 1, .rowSpacing = 80};
  if (system.isApple) return {.scale = 0.9F, .flagScale = 0.4F, .textScale = 0.36F, .rowSpacing = 95, .nameDrop = 72};
  return {};
}

// Only one regional font is loaded at a time, so these names are pictures.
struct DrawnName {
  std::string_view code;
  const char* stem;
  Vector outlineSize;
  Vector fillSize;
};

constexpr DrawnName DRAWN_NAMES[] = {
    {"zh-Hant", "images/panel/lang/trad", {110.5, 31}, {103, 23.5}},
    {"zh-Hans", "images/panel/lang/simp", {110, 31}, {102.5, 23.5}},
    {"ja", "images/panel/lang/jap", {83, 32}, {74.5, 24.5}},
};

std::unique_ptr<Group> nameOf(Bmf& bmf, const UiLanguage& language, float textScale) {
  for (const DrawnName& drawn : DRAWN_NAMES) {
    if (drawn.code != language.code) continue;
    // Pictures and font text need different scales for the same look: a text scale of 0.3 becomes
    // 0.3 * 11 / 6 = 0.55 here.
    return bmf.newColoredGraphic(drawn.stem, {drawn.outlineSize, drawn.fillSize, textScale * GRAPHIC_PER_TEXT_SCALE});
  }
  return bmf.newColoredString(std::string(language.name), {.scale = textScale, .align = Align::Center});
}

}  // namespace

LangPanel::LangPanel(Services& app, const Rect& frame, std::function<void()> onComplete)
    : app_(app),
      frame_(frame),
      onComplete_(std::move(onComplete)),
      veil_(add<Veil>(app.transitions, frame.size(), MOVE_TIME, [this] { exit(); })),
      fade_(app.transitions, *this, MOVE_TIME) {
  veil_.setPosition(frame.centre());
  veil_.draw(Pace::Instant);

  const Metrics metrics = metricsFor(app.system);
  board_.setScale(metrics.scale);
  board_.setPosition({hiddenX(), frame.centre().y});
  board_.add(
      app.images.create("images/panel/full_panel_landscape.png", app.system.size().scaledBy({metrics.boardXScale, 1})));
  for (int k = 0; const UiLanguage& language : UI_LANGUAGES) {
    // Fills the board row by row. The fifth language has k = 4, so column 1 and row 1, which gives
    // cell {0, -0.5}; with a row spacing of 86 its flag's top is at {0, -43}.
    const Vector cell = FIRST_CELL + Vector(k % COLUMNS, k / COLUMNS);
    addChoice(language, cell.scaledBy({LANG_COL_SPACING, metrics.rowSpacing}));
    ++k;
  }
}

void LangPanel::addChoice(const UiLanguage& language, Vector top) {
  const Metrics metrics = metricsFor(app_.system);
  auto& choice = board_.add(std::make_unique<Group>(), top);
  // Anchored at the middle of its top edge, so the flag hangs from the choice's origin, from which
  // nameDrop is measured too.
  choice.add(app_.images.create(fmt::format("images/flags/{}.png", language.code), FLAG_SIZE * metrics.flagScale))
      .setAnchor({0.5F, 0});
  choice.add(nameOf(app_.bmf, language, metrics.textScale), {0, metrics.nameDrop});
  // Acts when the finger comes down, but claims every touch event, so that none goes on to the
  // veil, which would close the panel.
  choice.touch.connect(*this, [this, code = language.code](const TouchEvent& event) {
    if (event.began()) choose(code);
    return true;
  });
}

void LangPanel::choose(std::string_view code) {
  app_.sfx.playClick();
  app_.analytics.button(fmt::format("language_selected:{}", code));
  app_.translation.changeLanguage(code);
  // Closing comes before the callback, which may change the scene: by then the language is set and
  // the screen has its back key again.
  exit();
  if (onComplete_) onComplete_();
}

void LangPanel::enter() {
  // Saved only once per opening. A second enter() would otherwise store the panel's own action as
  // the screen's.
  if (!screensBackKey_) screensBackKey_ = app_.androidBackButton.slot();
  app_.androidBackButton.setAction(*this, [this] { exit(); });
  show(Pace::Instant);
  veil_.draw();
  slideTo(frame_.centre().x, easing::outQuad);
}

void LangPanel::exit() {
  // The exchange empties the slot, so a repeated exit() does not restore the key a second time.
  if (screensBackKey_) app_.androidBackButton.restore(*std::exchange(screensBackKey_, std::nullopt));
  veil_.lift();
  slideTo(hiddenX(), easing::inQuad);
}

void LangPanel::slideTo(float x, Easing easing) {
  // Closing during the entry must stop that slide, or two transitions would pull the board's x in
  // opposite directions.
  slide_.cancel();
  slide_ = app_.transitions.to(board_, {.time = MOVE_TIME, .x = x, .transition = easing});
}

}  // namespace jolo
