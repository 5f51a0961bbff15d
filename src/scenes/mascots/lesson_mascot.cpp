/*
 * Assembles a figure from sprites of one sheet: padding, shadow, then the design's parts, each
 * over the one before. addPart sorts the sprites that wait for a cue into two lists, one played by
 * a timer, the other when a caller asks. Looping and static parts are in neither list.
 */
#include "scenes/mascots/lesson_mascot.h"

#include "engine/display/shapes.h"
#include "engine/time/timers.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr int RUN_FRAMES = 30;
constexpr Vector ART_ORIGIN{60, 120};
constexpr float SHADOW_ALPHA = 0.4F;
constexpr Millis IDLE_PERIOD = 3000;

}  // namespace

LessonMascot::LessonMascot(Services& app, const MascotDesign& design)
    : sheet_(app.assets, "menuSheet", "art.menu.menu_icon") {
  setAnchorChildren(true);
  // The transparent rectangle is there for its bounds, which shift the centre.
  if (design.padding) add<Rectangle>(*design.padding).setAlpha(0);
  add(app.sprites.create({.name = std::string(design.shadow), .sheet = sheet_.id()}), design.shadowPosition)
      .setAlpha(SHADOW_ALPHA);
  for (const MascotPart& part : design.parts) addPart(app, part, design.shift);
  app.timers.every(*this, IDLE_PERIOD, [this] { playIdleAnimation(); });
}

void LessonMascot::addPart(Services& app, const MascotPart& part, Vector shift) {
  using Kind = MascotPart::Kind;
  SpriteOptions options{.name = std::string(part.frame), .sheet = sheet_.id()};
  if (part.kind != Kind::Static) {
    // A loopCount of 0 repeats without end.
    options.sequenceData = {{.count = RUN_FRAMES, .time = part.time, .loopCount = part.kind == Kind::Looping ? 0 : 1}};
  }
  // The point {112.3, 125} is halved and floored to (56, 62); less the origin that is (-4, -58),
  // before the shift.
  const Vector place = Vector(std::floor(part.artPoint.x / 2), std::floor(part.artPoint.y / 2)) - ART_ORIGIN + shift;
  Sprite& sprite = add(app.sprites.create(std::move(options)), place);

  if (part.kind != Kind::Looping) sprite.pause();
  if (part.kind == Kind::Idle) idleParts_.push_back(&sprite);
  if (part.kind == Kind::Touched) touchedParts_.push_back(&sprite);
}

void LessonMascot::playIdleAnimation() {
  // The frame is not reset here: eyes that run for 6000 ms are still moving when the next tick
  // comes after 3000.
  for (Sprite* part : idleParts_) part->play();
}

void LessonMascot::playOnTouchedAnimation() {
  for (Sprite* part : touchedParts_) {
    part->setFrame(1);
    part->play();
  }
}

}  // namespace jolo
