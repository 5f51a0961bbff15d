/*
 * Lays a pattern, a panel and a footer over each other and gives derived pages the places for a
 * column of rows. The footer is a group of its own, so that one move lifts both the version and
 * the back button.
 */
#include "scenes/grown_ups_page.h"

#include "config/product.h"
#include "engine/display/image.h"
#include "services/services.h"
#include "ui/back_button.h"

namespace jolo {
namespace {

constexpr float BUTTON_X = 31;  // from the left edge
constexpr float BUTTON_SPACING = 41;

}  // namespace

GrownUpsPage::GrownUpsPage(Services& app)
    : FramedScene(app),
      background_(addFullFrameImage(*this, "images/fullscreen_pattern_dark.png")),
      panel_(addFullFrameImage(*this, "images/panel/full_panel_landscape.png")) {
  addVersionText(footer_, {frame().right - 14, frame().bottom - 18});
  // Without a menu the lesson screen is the way back.
  const BackButtonOptions::Destination home{app.product.menuActive ? MENU_SCENE : LESSON_SCENE};
  const Vector corner(frame().left + BUTTON_X, frame().bottom - 30);
  footer_.add<BackButton>(app, BackButtonOptions{.action = home, .position = corner, .slideTime = 0});
}

Vector GrownUpsPage::rowPosition(float firstY, int row) const {
  return {frame().left + BUTTON_X, firstY + static_cast<float>(row) * BUTTON_SPACING};
}

void GrownUpsPage::accomodateBanner(float height) {
  // Measured from the full frame each time, so a height of 0 restores the page. In a frame of 480
  // by 320, a height of 50 gives sheets 270 high, centred at y = 135.
  const Rect page = Rect::at(frame().topLeft(), frame().size() - Vector(0, height));
  for (Image* sheet : {&background_, &panel_}) {
    sheet->setSize(page.size());
    sheet->setPosition(page.centre());
  }
  footer_.setY(-height);
}

}  // namespace jolo
