/*
 * Places a button in a corner of the screen and, on release, sends its action to the controller
 * and then the matching message to the bus. A short lock after each action swallows further
 * releases.
 */
#include "ui/action_button.h"

#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis LOCK_TIME = 500;
constexpr Millis FADE_TIME = 300;

// At a gameScale of 2 the margin is 16, so the bottom left corner gives x = 16 and y = height -
// 15.36.
Vector cornerOf(const Layout& system, const CornerOptions& corner) {
  const float margin = 32 / system.gameScale;
  const Vector size = system.size(corner.orientation);
  return {corner.right ? size.x - margin : margin, corner.top ? margin : size.y - 0.96F * margin};
}

}  // namespace

ActionButton::ActionButton(Services& app, Kind kind, const CornerOptions& corner)
    : Button(app, {.images = kind == Kind::OK ? "images/new/ingame_ok" : "images/new/ingame_listenagain",
                   .size = {60, 60},
                   .position = cornerOf(app.system, corner),
                   .id = kind == Kind::OK ? "OKButton" : "ListenButton",
                   .onRelease = [this] { send(); }}),
      app_(app),
      kind_(kind),
      fade_(app.transitions, *this, FADE_TIME) {
  setScale(0.9F / app.system.gameScale);
}

void ActionButton::send() {
  if (!canSpeak()) return;
  // Locked before anything is sent, so a release set off by a listener is refused. The callback is
  // empty because only pending() counts.
  lock_ = app_.trigger.create(*this, LOCK_TIME, [] {});
  app_.controller.send(kind_ == Kind::OK ? Action::OK : Action::ListenAgain);
  app_.bus.dispatch(kind_ == Kind::OK ? FlowMessage::OK : FlowMessage::ListenAgain);
}

}  // namespace jolo
