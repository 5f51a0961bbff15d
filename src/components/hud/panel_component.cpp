/*
 * Pauses a game and offers resume, replay and menu on a bar that slides in from the edge. The
 * pause button and the back key both lead to onPauseTouched(), which opens the bar through enter()
 * and then pauses the controller. The three buttons, and a touch on the veil, close it through
 * exit() before they tell the controller what comes next. setOpen() keeps open_, the bar's buttons
 * and the pause button in step. The bar is built on first opening, so code that runs earlier must
 * cope without it.
 */
#include "components/hud/panel_component.h"

#include "services/admob/ads.h"
#include "services/audio/sfx.h"
#include "services/flow/back_key.h"
#include "services/flow/manager.h"
#include "services/graphics/images.h"
#include "services/services.h"
#include "ui/mute_button.h"

namespace jolo {
namespace {

constexpr Millis FADE_TIME = 100;
constexpr Millis SLIDE_TIME = 200;
constexpr Millis ADVERT_DELAY = 5000;

constexpr float SLIDE_DISTANCE = 100;
constexpr float PAUSE_INSET = 26;
constexpr Vector PAUSE_BUTTON_SIZE{40, 40};
constexpr float BUTTON_INSET = 35;
constexpr float REPLAY_INSET = 85;

}  // namespace

PanelComponent::PanelComponent(Services& app, const PanelOptions& options)
    : app_(app),
      options_(options),
      fade_(app.transitions, *this, FADE_TIME),
      pauseButton_(addPauseButton()),
      veil_(
          add<Veil>(app.transitions, app.system.size(options.orientation), SLIDE_TIME, [this] { onResumeTouched(); })) {
  // Starts shut: the bar's group waits off its place and unseen, and setOpen() brings out the
  // pause button unless the options hide it.
  dolly_.setPosition(closedPosition());
  dolly_.setVisible(false);
  setOpen(false);

  app.controller.addEventListener<PauseTouched>(*this, [this] { onPauseTouched(); });
  app.androidBackButton.setAction(*this, [this] { onPauseTouched(); });
  // A replay that comes from elsewhere ends the pause too.
  app.controller.onAction(*this, Action::Replay, [this] {
    if (open_) exit();
  });
}

PanelComponent::~PanelComponent() {
  app_.controller.cleanUp();
}

Rect PanelComponent::pauseButtonAreaOf(const Layout& system, const PanelOptions& options) {
  // Dividing by the game's scale keeps the button the same size on screen. At a scale of 2 the
  // inset is 13 and the area 20 by 20.
  const float inset = PAUSE_INSET / system.gameScale;
  const bool top = options.pause_button_location == PanelOptions::Corner::TopLeft;
  const Vector centre(inset, top ? inset : system.size(options.orientation).y - inset);
  return Rect::around(centre, PAUSE_BUTTON_SIZE / system.gameScale);
}

Rect PanelComponent::pauseButtonArea() const {
  return pauseButtonAreaOf(app_.system, options_);
}

Button& PanelComponent::addPauseButton() {
  Group& layer = options_.pause_button_layer ? *options_.pause_button_layer : *this;
  // The button may sit in a layer outside this panel, so its callback holds the controller and not
  // the panel.
  auto& button = layer.add<Button>(
      app_, ButtonOptions{.images = "images/pause_button",
                          .size = PAUSE_BUTTON_SIZE,
                          .position = pauseButtonAreaOf(app_.system, options_).centre(),
                          .id = "PauseButton",
                          .onRelease = [&hub = app_.controller] { hub.dispatchEvent(PauseTouched{}); }});
  button.setScale(1 / app_.system.gameScale);
  return button;
}

// The bar is one end of a large frame: down the left edge in landscape, along the bottom in portrait. Its pictures
// are large and most games end without a pause, so it is made when it first opens.
void PanelComponent::buildBar() {
  // musicSwitch_ doubles as the sign that the bar has been built.
  if (musicSwitch_) return;
  const bool portrait = options_.orientation == Orientation::Portrait;
  const Vector screen = app_.system.size(options_.orientation);
  // An offset from the middle of the screen. In landscape, 480 wide, it puts the frame at x = 240
  // + 28 - 480 = -212.
  const Vector frameOffset = portrait ? Vector(screen.x / 2 - 120, screen.y - 123) : Vector(28 - screen.x, 0);
  dolly_.add(app_.images.create("images/panel/full_panel_landscape.png", {480, 320}), screen / 2 + frameOffset)
      .setScale(1.2F);

  const float bottom = screen.y - BUTTON_INSET;
  const Vector menu(portrait ? screen.x - BUTTON_INSET : BUTTON_INSET, bottom);
  const Vector resume(BUTTON_INSET, portrait ? bottom : BUTTON_INSET);
  // Replay lies 50 from menu, and the buttons are 60 * 0.8 = 48 across, which leaves a gap of 2.
  const Vector replay =
      portrait ? Vector(screen.x - REPLAY_INSET, bottom) : Vector(BUTTON_INSET, screen.y - REPLAY_INSET);
  buttons_ = {&createButton(menu, "menu", &PanelComponent::onMenuTouched),
              &createButton(resume, "resume", &PanelComponent::onResumeTouched),
              &createButton(replay, "replay", &PanelComponent::onReplayTouched)};
  // Halfway along the bar, in the gap between resume and the other two, where a grown-up looks for it.
  const Vector music = portrait ? Vector(screen.x / 2, bottom) : Vector(BUTTON_INSET, screen.y / 2);
  musicSwitch_ = &dolly_.add<MuteButton>(app_);
  musicSwitch_->setPosition(music);
}

Button& PanelComponent::createButton(Vector position, const std::string& name, void (PanelComponent::*onRelease)()) {
  auto& button = dolly_.add<Button>(app_, ButtonOptions{.images = "images/panel/square/" + name + "_button",
                                                        .size = {60, 60},
                                                        .position = position,
                                                        .onRelease = [this, onRelease] { (this->*onRelease)(); }});
  button.setScale(0.8F);
  return button;
}

// Down in portrait and left in landscape, towards the edge where the bar lies.
Vector PanelComponent::closedPosition() const {
  return options_.orientation == Orientation::Portrait ? Vector(0, SLIDE_DISTANCE) : Vector(-SLIDE_DISTANCE, 0);
}

void PanelComponent::show(Pace pace) {
  enable();
  fade_.to(1, pace);
}

void PanelComponent::hide(Pace pace) {
  // Pausing is barred at once, not when the fade ends.
  disable();
  fade_.to(0, pace);
}

void PanelComponent::onPauseTouched() {
  // The back key comes here even when the pause button is hidden, so the checks stand here and not
  // on the button. While the bar is open, another press does nothing.
  if (!enabled_ || open_ || app_.controller.exiting()) return;
  app_.sfx.playClick();
  enter();
  app_.controller.pause();
}

void PanelComponent::onResumeTouched() {
  app_.sfx.playClick();
  exit();
  app_.controller.resume();
}

void PanelComponent::onReplayTouched() {
  app_.sfx.playClick();
  // Closing first clears open_, so a Replay action that reaches the constructor's listener finds
  // nothing left to close.
  exit();
  app_.controller.replay();
}

void PanelComponent::onMenuTouched() {
  app_.sfx.playClick();
  exit();
  app_.controller.exit();
}

void PanelComponent::enter() {
  // Must come first: musicSwitch_ is null until then, and setOpen() below can activate only
  // buttons that exist.
  buildBar();
  // enable() alone does not fade the panel in, so it may still be transparent here.
  fade_.to(1, Pace::Instant);
  veil_.draw();
  musicSwitch_->showState();
  dolly_.setVisible(true);
  // A bar reopened within 200 ms may still be sliding out, and the end of that slide would hide it
  // again.
  slide_.cancel();
  slide_ = app_.transitions.to(dolly_, {.time = SLIDE_TIME, .position = Vector(), .transition = easing::outQuad});
  // The advert needs a pause of five seconds; exit() cancels it before that.
  advert_ = app_.timers.after(*this, ADVERT_DELAY, [this] { app_.ads.showInterstitial(); });
  setOpen(true);
}

void PanelComponent::exit() {
  veil_.lift();
  slide_.cancel();
  slide_ = app_.transitions.to(
      dolly_, {.time = SLIDE_TIME, .position = closedPosition(), .transition = easing::inQuad, .onComplete = [this] {
                 // Hidden only at the end, so that the slide out can be seen.
                 dolly_.setVisible(false);
               }});
  advert_.cancel();
  setOpen(false);
}

void PanelComponent::setOpen(bool open) {
  open_ = open;
  for (Button* button : buttons_) {
    // The entries are null until buildBar() fills them, and the constructor already calls this.
    if (button) button->isActive = open;
  }
  if (pauseButton_) pauseButton_->setVisible(!open && !options_.hidePauseButton);
}

}  // namespace jolo
