/*
 * Makes the on-screen arrow and the Android back key share one handler, goBack(), which either
 * changes scene or runs a callback. The button may first slide in from the left.
 */
#include "ui/back_button.h"

#include "config/layout.h"
#include "engine/display/transitions.h"
#include "services/audio/sfx.h"
#include "services/flow/back_key.h"
#include "services/flow/director.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float SLIDE_DISTANCE = 130;

}  // namespace

BackButton::BackButton(Services& app, BackButtonOptions options)
    : Button(app, {.images = "images/arrow_button",
                   .position = options.position.value_or(Vector(27, app.system.height - 24)),
                   .id = "BackButton",
                   .onRelease = [this] { goBack(); }}),
      app_(app),
      options_(std::move(options)) {
  setRotation(options_.rotation);
  app.androidBackButton.setAction(*this, [this] { goBack(); });
  if (options_.slideTime <= 0) return;

  const float place = x();
  // With the default position x is 27, so the button starts at -103 and slides back to 27.
  setX(place - SLIDE_DISTANCE);
  app.transitions.to(*this, {.time = options_.slideTime, .x = place, .transition = easing::inOutExpo});
}

void BackButton::goBack() {
  app_.sfx.playClick();
  isActive = false;
  if (auto* destination = std::get_if<BackButtonOptions::Destination>(&options_.action)) {
    // Overrides whatever the caller put in the params, so going back to a scene always asks to
    // keep the music.
    destination->params.keepMusic = true;
    app_.director.changeScene(destination->module, destination->params);
  } else {
    std::get<std::function<void()>>(options_.action)();
  }
}

}  // namespace jolo
