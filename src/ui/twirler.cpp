/*
 * Turns a sign by -10 degrees on every frame, so a full turn takes 36 frames and its speed follows
 * the frame rate. The remainder keeps the angle from growing without end.
 */
#include "ui/twirler.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {

Twirler::Twirler(Services& app, std::optional<Vector> position) {
  constexpr float DEGREES_PER_FRAME = -10;
  setAlpha(0.6F);
  setPosition(position.value_or(Vector(app.system.width / 2, app.system.height - 40)));
  auto& sign = add(app.images.create("images/twirler.png", {24, 24}));
  app.engine.enterFrame.connect(*this,
                                [&sign] { sign.setRotation(std::fmod(sign.rotation() + DEGREES_PER_FRAME, 360.F)); });
}

}  // namespace jolo
