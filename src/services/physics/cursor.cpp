/*
 * Puts an invisible sensor where a touch begins, gathers the objects it meets, and reports the
 * outcome through the controller. At most one probe is out at a time, and a new touch, the timer
 * or, in single mode, the first contact ends it.
 */
#include "services/physics/cursor.h"

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/flow/manager.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Millis PROBE_LIFE = 60;
constexpr CollisionFilter PROBE_FILTER{.categoryBits = 0x100, .maskBits = 0x3FFF};

}  // namespace

Cursor::Cursor(Services& app, const CursorOptions& options) : app_(app), options_(options) {
  app.engine.display.stage().touch.connect(*this, [this](const TouchEvent& touch) {
    if (touch.began()) beginProbe(app_.system.translate(touch.position, options_.orientation));
    return true;
  });
  app.engine.enterFrame.connect(*this, [this] {
    // In single mode the probe goes at a frame event, not inside the collision callback that
    // reported it.
    if (!options_.multipleCollisions && !met_.collisions.empty()) endProbe();
  });
}

void Cursor::beginProbe(Vector position) {
  // A probe still out is closed first, with its own report, so its contacts never mix with the new
  // ones.
  endProbe();
  auto& probe = add(std::make_unique<Circle>(options_.radius), position);
  probe.setVisible(false);
  probe_ = probe;
  met_.position = position;

  const Fixture sensor{
      .friction = 0.8F, .bounce = 0.15F, .isSensor = true, .filter = PROBE_FILTER, .radius = options_.radius};
  app_.physics.addBody(probe, {.type = BodyType::Static, .fixtures = {sensor}})
      .collision.connect(probe, [this](const CollisionEvent& event) { onContact(event.other); });
  app_.timers.after(probe, PROBE_LIFE, [this] { endProbe(); });
}

void Cursor::onContact(DisplayObject& other) {
  met_.collisions.emplace_back(other);
  // Later contacts are still gathered but not reported in this mode.
  if (!options_.multipleCollisions && met_.collisions.size() == 1) app_.controller.dispatchEvent(met_);
}

void Cursor::endProbe() {
  if (!probe_) return;
  probe_->remove();
  // Emptied before the dispatch, so the next probe starts with no contacts. In single mode a
  // contact was already reported, and nothing more is sent.
  const CursorCollision met = std::exchange(met_, {});
  if (met.collisions.empty()) {
    app_.controller.dispatchEvent(CursorNoCollision{});
  } else if (options_.multipleCollisions) {
    app_.controller.dispatchEvent(met);
  }
}

}  // namespace jolo
