/*
 * Builds a score panel: the constructor adds backing, frame and title, and the caller then adds
 * score lines and buttons one by one. metricsFor chooses the measurements once, by orientation,
 * pad and thinness, and the other methods read them from metrics_. Title and lines are offsets
 * from the screen's centre, whereas the button place is measured from its top left corner. ordinal
 * and formatResult turn ranks and raw results into text.
 */
#include "components/hud/hiscore_table.h"

#include <fmt/core.h>

#include "engine/display/shapes.h"
#include "services/flow/current_game.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Color BACKING{0.1529F, 0.7215F, 0.7882F};
constexpr float THIN_SCREEN = 0.9F;
constexpr float EXTRA_LINE = 6.4F;
constexpr Vector BUTTON_SIZE{148, 50};
constexpr float BUTTON_PITCH = 62;
constexpr float LABEL_END = 52;
constexpr float LABEL_SCALE = 0.25F;

}  // namespace

std::string ordinal(int rank) {
  constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
  // Catches 10 to 19 in every hundred: 112 gives "112th", while 22 gives "22nd". The rank must not
  // be negative, since its last digit indexes the table.
  const bool teen = rank % 100 / 10 == 1;
  return std::to_string(rank) + SUFFIXES[teen || rank % 10 > 3 ? 0 : rank % 10];
}

std::string formatResult(double result, ScoreType type) {
  // Time results are in milliseconds, so 12500 reads "12.50 secs".
  if (type == ScoreType::Time) return fmt::format("{:4.2f} secs", result / SECOND);
  return fmt::format("{}{}", result, type == ScoreType::Percent ? "%" : "");
}

HiscoreTable::Metrics HiscoreTable::metricsFor(const Layout& system, Orientation orientation) {
  const bool thin = system.thinness < THIN_SCREEN;
  const Vector screen = system.size(orientation);
  const float lineScale = thin ? 0.35F : 0.42F;
  if (orientation == Orientation::Portrait) {
    // Subtracting half the screen turns a distance from the edge into an offset from the centre;
    // the title ends up 44 below the top.
    return {.titleY = 44 - screen.y / 2,
            .ordinalX = (thin ? 29.F : 42.F) - screen.x / 2,
            .resultX = screen.x / 2 - (thin ? 27.F : 47.F),
            .lineOffset = -155,
            .lineSpacing = thin ? 27.F : 30.F,
            .lineScale = lineScale,
            .bottomButton = {screen.x / 2, screen.y - 60}};
  }
  // In landscape the columns keep fixed distances from the centre whatever the width, with results
  // ending at 33, so the right side stays free for the buttons.
  return {.titleY = system.isPad ? -135 : 40 - screen.y / 2,
          .ordinalX = -198,
          .resultX = 33,
          .lineOffset = thin           ? -72.F
                        : system.isPad ? -70.F
                                       : -80.F,
          .lineSpacing = thin ? 26.F : 30.F,
          .lineScale = lineScale,
          .bottomButton = screen - Vector(94, 44)};
}

HiscoreTable::HiscoreTable(Services& app, Orientation orientation, const std::string& title)
    : app_(app), centre_(app.system.size(orientation) / 2), metrics_(metricsFor(app.system, orientation)) {
  const Vector screen = centre_ * 2;
  const char* shape = orientation == Orientation::Portrait ? "portrait" : "landscape";
  // Added before the frame so as to lie beneath it, with a margin of 20 at the left, top and right
  // and 10 at the bottom.
  add<Rectangle>(Rect::at({20, 20}, screen - Vector(40, 30)), BACKING);
  add(app.images.create(fmt::format("images/panel/full_panel_{}_frame.png", shape), screen), centre_);

  const ColoredStringOptions heading{
      .rgb = app.game.gameNameRGB, .scale = 0.4F / app.system.gameScale, .align = Align::Center, .big = true};
  add(app.bmf.newColoredString(title, heading), centre_ + Vector(0, metrics_.titleY));
}

void HiscoreTable::showLine(int rank, const std::string& result, Color color) {
  // All ranks beyond LINES share one spot, 6.4 line spacings down, a little apart from the table.
  // On a portrait screen that is not thin, rank 1 lies at 30 - 155 = -125 from the centre, and the
  // extra line at 37.
  const float y = (rank > LINES ? EXTRA_LINE : static_cast<float>(rank)) * metrics_.lineSpacing + metrics_.lineOffset;
  add(app_.bmf.newColoredString(ordinal(rank), {.rgb = color, .scale = metrics_.lineScale}),
      centre_ + Vector(metrics_.ordinalX, y));
  // Aligned right, so that results of different lengths end in one column.
  add(app_.bmf.newColoredString(result, {.rgb = color, .scale = metrics_.lineScale, .align = Align::Right}),
      centre_ + Vector(metrics_.resultX, y));
}

void HiscoreTable::addButton(int slot, const std::string& name, const std::string& labelID,
                             std::function<void()> onRelease) {
  const float scale = 1 / app_.system.gameScale;
  // Slot 0 is the lowest button, and each higher slot sits one pitch further up. The pitch is
  // scaled like the buttons, which keeps the gaps in proportion.
  const Vector place = metrics_.bottomButton - Vector(0, static_cast<float>(slot) * BUTTON_PITCH * scale);
  auto& button = add<Button>(app_, ButtonOptions{.images = "images/panel/" + name + "_button",
                                                 .size = BUTTON_SIZE,
                                                 .position = place,
                                                 .onRelease = std::move(onRelease)});
  button.setScale(scale);
  // Kept for deactivate only; the button itself is a child of the panel.
  buttons_.push_back(&button);
  // The label is added to the panel and not to the button, so the button's scale does not reach it
  // and is applied here to both its size and its offset.
  add(app_.bmf.newColoredString(app_.translation.get(labelID), {.scale = LABEL_SCALE * scale, .align = Align::Right}),
      place + Vector(LABEL_END * scale, 0));
}

void HiscoreTable::deactivate() {
  // Reaches only the buttons added so far; one added later starts with its own state.
  for (Button* button : buttons_) button->isActive = false;
}

}  // namespace jolo
