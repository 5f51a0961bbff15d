/*
 * Stacks a screen from layers in the constructor's order: backdrop, strip of cards, side panel,
 * back button. Children added later lie over earlier ones, so the panel covers the cards while the
 * button stays on top of the panel. Edges are read from frame(), because on the wide phone it
 * starts left of 0.
 */
#include "scenes/apps_scene.h"

#include "components/apps/ad_slider_component.h"
#include "config/apps_data.h"
#include "config/layout.h"
#include "config/switches.h"
#include "services/graphics/images.h"
#include "services/services.h"
#include "ui/back_button.h"

namespace jolo {
namespace {

constexpr float TILE = 75;
constexpr int LAST_TILE_COLUMN = 13;
constexpr int LAST_TILE_ROW = 7;
constexpr float PHONE_CARD_SCALE = 1.07F;

// The cards fill the screen's height, whatever its shape.
float cardScale(const Layout& system) {
  if (system.isPad) return 1.2F;
  if (system.isPhone5) return 1.25F;
  return system.isPhone || system.thinness < 1 ? system.thinness * PHONE_CARD_SCALE : 1;
}

}  // namespace

AppsScene::AppsScene(Services& app) : FramedScene(app) {
  addBackdrop();
  addStrip();
  addSidePanel();
  add<BackButton>(app, BackButtonOptions{.action = BackButtonOptions::Destination{MENU_SCENE},
                                         .position = Vector(frame().left + 25, frame().bottom - 25),
                                         .slideTime = 0});
}

void AppsScene::addBackdrop() {
  if (app_.switches.blue) {
    addFullFrameImage(*this, "images/fullscreen_pattern_dark.png");
    return;
  }
  // Column -1 covers what a wide frame shows left of 0; the tiles run from x = -75 to 13 * 75 =
  // 975.
  for (int column = -1; column <= LAST_TILE_COLUMN; ++column) {
    for (int row = 0; row <= LAST_TILE_ROW; ++row) {
      add(app_.images.create("art/brand/ads/fur.jpg", {TILE, TILE}), Vector(column, row) * TILE);
    }
  }
}

void AppsScene::addStrip() {
  auto& holder = add(std::make_unique<Group>(), frame().size() / 2 + Vector(30, 0));
  holder.add<AdSliderComponent>(
      app_, AdSliderOptions{.ads = app_.apps.ALL_ADS, .scale = cardScale(app_.system), .restX = frame().left});
}

// Only its right end shows: a band behind the back button, under which the cards slide away.
void AppsScene::addSidePanel() {
  // In a frame 480 wide the centre is at 9 - 240 = -231 and half the scaled panel is 288, so its
  // right end reaches x = 57.
  auto& panel = add(app_.images.create("images/panel/full_panel_landscape.png", {480, 320}),
                    {9 - frame().width() / 2, frame().centre().y});
  panel.setScale(1.2F);
  panel.setAlpha(0.95F);
}

}  // namespace jolo
