/*
 * Builds the whole menu in the constructor, from back to front, so that the carousel lies under
 * the dark edges and the frame, with the logo and buttons on top. Positions come from a Metrics
 * picked by the shape of the screen, worked out once for the scene and again for the buttons. Each
 * construction also counts as a visit, and that count decides whether a review button appears,
 * draws attention to itself or comes with a prompt.
 */
#include "scenes/menu_scene.h"

#include "config/apps_data.h"
#include "config/layout.h"
#include "scenes/menu/carousel.h"
#include "scenes/menu/ticklish_logo.h"
#include "services/analytics/analytics.h"
#include "services/audio/music.h"
#include "services/flow/manager.h"
#include "services/services.h"
#include "services/social/promote.h"
#include "services/store/database.h"
#include "ui/settings/review_button.h"
#include "ui/settings/screen_buttons.h"

namespace jolo {
namespace {

constexpr Vector LOGO_INSET{82.5, 40};  // from its corner
constexpr float BUTTONS_ABOVE_FOOT = 30;
constexpr float SETTINGS_INSET = 30;
constexpr int VISITS_PER_PROMPT = 10;  // half way between two prompts the review button calls instead

// What differs between the shapes of screen.
struct Metrics {
  const char* frameImage;
  Vector logo;
  float rowY;
  float parentsX;
  float appsX;
  float reviewX;
};

// A thin screen has no room above the cards, so the logo joins the buttons at the foot.
Metrics thinMetrics(const Rect& frame) {
  // Measured from the frame's own edges: at a height of 320, for example, rowY is 0.4 * 320 - 55 =
  // 73.
  return {.frameImage = "images/menu/menu_frame_thin.png",
          .logo = Vector(frame.right, frame.bottom) - LOGO_INSET,
          .rowY = 0.4F * frame.height() - 55,
          .parentsX = frame.left + 91,
          .appsX = frame.left + 153,
          .reviewX = frame.left + 195};
}

Metrics metricsFor(const Layout& system, const Rect& frame) {
  // With isPhone5 set, the ordinary layout stays, however thin the screen.
  if (!system.isPhone5 && system.thinness < 1) return thinMetrics(frame);
  return {.frameImage = "images/menu/menu_frame.png",
          .logo = frame.topLeft() + LOGO_INSET + Vector(0, system.isPad ? 3 : 0),
          .rowY = system.isPad ? 94.F : 83.F,
          .parentsX = frame.right - 53,
          .appsX = frame.left + 72,
          .reviewX = frame.left + 114};
}

void onReviewPressed(Services& app) {
  app.analytics.button("review_button_main_menu");
  app.promote.offerRating();
}

}  // namespace

MenuScene::MenuScene(Services& app, const SceneParams& params) : FramedScene(app) {
  const Metrics metrics = metricsFor(app.system, frame());
  addFullFrameImage(*this, "images/fullscreen_pattern_dark.png");
  add<Carousel>(app, metrics.rowY);
  addFullFrameImage(*this, "images/fullscreen_pattern_dark_edges.png");
  addFullFrameImage(*this, metrics.frameImage);
  add<TicklishLogo>(app).setPosition(metrics.logo);
  addButtons();
  if (!params.keepMusic) app.music.play("rezozudirir");
}

void MenuScene::addButtons() {
  const Metrics metrics = metricsFor(app_.system, frame());
  const auto at = [this](float x) { return Vector(x, frame().bottom - BUTTONS_ABOVE_FOOT); };
  add<SettingsButton>(app_, at(frame().left + SETTINGS_INSET));
  // Adds a button on some visits only. The others keep their places without it, since each has an
  // x of its own.
  askForRating(at(metrics.reviewX));
  if (app_.apps.APPS_BY_TANDREL)
    add<AppsButton>(app_, AppsButtonOptions{.position = at(metrics.appsX), .hideTitle = true});
  add<ParentsButton>(app_, at(metrics.parentsX));
}

void MenuScene::askForRating(Vector buttonPosition) {
  // Counted before any test, so visits go on adding up after a refusal too.
  const int visits = app_.db.incrementMenuVisitCount();
  // Visits 1 to 9 get neither button nor prompt, and nor does any visit once a refusal is stored.
  if (visits < VISITS_PER_PROMPT || app_.db.getOption(option::DECLINED_RATING, "false") == "true") return;

  auto& button = add<ReviewButton>(app_, ReviewButtonOptions{.position = buttonPosition,
                                                             .text = ReviewButtonOptions::Label::None,
                                                             .action = [this] { onReviewPressed(app_); }});
  // The stored refusal is read only while the menu is being built, so one that comes later has to
  // reach the button as an event.
  app_.controller.addEventListener<DeclinedRating>(button, [&button] { button.setVisible(false); });

  // Visit 10 gives 0 and prompts, visit 15 gives 5 and lets the button call, visit 20 prompts
  // again. Visit 5 never gets this far.
  const int sincePrompt = visits % VISITS_PER_PROMPT;
  if (sincePrompt == 0) app_.promote.offerRating();
  if (sincePrompt == VISITS_PER_PROMPT / 2) button.cta();
}

}  // namespace jolo
