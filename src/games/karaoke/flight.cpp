/*
 * Runs a picture through a chain of callbacks. fly() gives it its starting state and tweens it to
 * the second point, hold() waits there if the spec has a delay, and leave() moves it to the third
 * point, if there is one, and then removes it. Each callback carries its own copy of the spec,
 * because the caller's may be gone when it runs. For swimmers, a rocking of the parent runs beside
 * this chain.
 */
#include "games/karaoke/flight.h"

#include <array>

#include "base/lists.h"
#include "base/random.h"
#include "engine/display/group.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

// These swim, and rock their whole layer like water.
constexpr std::array SWIMMERS{"slow", "slower", "fast", "faster"};
constexpr float WOBBLE_TIME = 1200;
constexpr float WOBBLE_TIME_PERCENT = 30;
constexpr float WOBBLE_TILT = 10;
constexpr float WOBBLE_HEAVE = 5;

// Each tween starts the next one on completion, with fresh random values. The handle is what ends
// the loop: it is tested before every round, so no new tween begins once the swimmer is gone.
void wobble(Services& app, const Handle<DisplayObject>& swimmer) {
  if (!swimmer) return;
  app.tween.create(*swimmer->parent(), {.time = app.random.jitter(WOBBLE_TIME, WOBBLE_TIME_PERCENT),
                                        .y = app.random.jittery(0, WOBBLE_HEAVE),
                                        .rotation = app.random.jittery(0, WOBBLE_TILT),
                                        .transition = easing::inOutQuad,
                                        .onComplete = [&app, swimmer] { wobble(app, swimmer); }});
}

void leave(Services& app, DisplayObject& picture, const AnimateSpec& spec) {
  // With donotClean the picture stays where its flight ended until something else removes it.
  // Without a third point this runs at once, with no tween.
  const auto end = [&picture, stays = spec.donotClean] {
    if (!stays) picture.remove();
  };
  if (spec.p3) {
    app.tween.create(
        picture, {.time = spec.t2, .position = spec.p3, .rotation = spec.r3, .transition = spec.e2, .onComplete = end});
  } else {
    end();
  }
}

void hold(Services& app, DisplayObject& picture, const AnimateSpec& spec) {
  if (spec.d > 0) {
    app.trigger.create(picture, spec.d, [&app, &picture, spec] { leave(app, picture, spec); });
  } else {
    leave(app, picture, spec);
  }
}

}  // namespace

void fly(Services& app, DisplayObject& picture, const AnimateSpec& spec) {
  if (contains(SWIMMERS, spec.name)) wobble(app, picture);

  picture.setPosition(spec.p1);
  picture.scaleBy(spec.s1);
  picture.setRotation(spec.r1);
  picture.setAlpha(spec.a1);
  if (spec.flip) picture.mirror();

  // A mirrored picture needs a negative target width, or it would turn back in mid-flight: with s2
  // at 0.5 and flip set, the tween ends at an xScale of -0.5 and a yScale of 0.5.
  app.tween.create(picture, {.time = spec.t1,
                             .position = spec.p2,
                             .xScale = spec.flip ? -spec.s2 : spec.s2,
                             .yScale = spec.s2,
                             .rotation = spec.r2,
                             .alpha = spec.a2,
                             .transition = spec.e1,
                             .onComplete = [&app, &picture, spec] { hold(app, picture, spec); }});
}

}  // namespace jolo::karaoke
