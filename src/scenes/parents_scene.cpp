/*
 * Lays out the parents' page: a picture, a title on Apple devices, and a column of buttons. The
 * title and the room left for it are decided in separate places, so a change to one needs a look
 * at the other.
 */
#include "scenes/parents_scene.h"

#include "base/lists.h"
#include "config/layout.h"
#include "config/product.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "ui/settings/link_buttons.h"
#include "ui/settings/review_button.h"

namespace jolo {
namespace {

constexpr float BUTTON_Y = 30;
constexpr std::array WITHOUT_REVIEW{JOLO_ENGLISH_NABI, JOLO_ENGLISH_COURSE_NABI};

// Only Apple devices show the title.
float roomForTitle(const Layout& system) {
  if (system.isPad) return 52;
  return system.isApple ? 42 : 0;
}

}  // namespace

ParentsScene::ParentsScene(Services& app) : GrownUpsPage(app) {
  add(app.images.create("images/panel/parents.png", {189, 117}), {frame().right - 70, 50}).setScale(0.5F);
  if (app.system.isApple) addTitle();
  addButtons();
}

void ParentsScene::addTitle() {
  add(app_.bmf.newColoredString(app_.translation.get("CHILD_LOCK_TITLE"), {.rgb = COLORS::RED, .scale = 0.4F}),
      {frame().left + 18, app_.system.isPad ? 34 : 29});
}

void ParentsScene::addButtons() {
  // Each call hands out the next row, so the order of the calls is the order on the page. On an
  // iPad the column starts from 30 + 52 = 82.
  auto nextPlace = [this, row = 0]() mutable { return rowPosition(BUTTON_Y + roomForTitle(app_.system), row++); };
  // Without this button no row is used up, so help moves to row 0 and no gap is left.
  if (!contains(WITHOUT_REVIEW, app_.product.id)) add<ReviewButton>(app_, ReviewButtonOptions{nextPlace()});
  add<HelpButton>(app_, nextPlace());
  add<MailButton>(app_, nextPlace());
  add<ShareButtons>(app_, nextPlace());
}

}  // namespace jolo
