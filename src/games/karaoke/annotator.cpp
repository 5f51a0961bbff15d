/*
 * Shows pictures that fly or fall over the game and score when tapped. The throwing methods have
 * launcher_ work out a SpawnSpec and hand it to spawn(), which gives the picture a body and a
 * push; animate() sends it along a flight instead. Both put it in the group of its layer and,
 * unless it cannot be touched, let the first tap run reward() and usually popAway(). Callbacks
 * hold the picture by reference, so each is registered on the picture itself and must not run once
 * it is gone.
 */
#include "games/karaoke/annotator.h"

#include "config/layout.h"
#include "engine/display/snapshot.h"
#include "games/karaoke/flight.h"
#include "games/karaoke/sparkle.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/sprite_factory.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

// Counts the layers up to Stars; one listed after it would get no group in reset().
constexpr int LAYER_COUNT = static_cast<int>(Layer::Stars) + 1;
// How long a spawned picture lasts if nobody taps it.
constexpr Millis FALL_TIME = 4000;

constexpr Color SHADOW_COLOR{0, 0, 0, 0.1F};
constexpr Vector SHADOW_DROP{0, 20};
// Room for the blur to spread, added to the whole width and height rather than to each side.
constexpr Vector SHADOW_MARGIN{200, 200};
constexpr float SHADOW_BLUR = 4;

// How a tapped picture swells away.
struct Pop {
  Millis time;
  // A factor on the scale that the picture has when tapped, so 1.1 swells it by a tenth.
  float growth;
};
constexpr Pop FLIGHT_POP{200, 2};
constexpr Pop THROW_POP{150, 1.1F};

// It touches nothing: the circle is there to give every picture the same weight.
BodyDef fallingBody() {
  return {
      .fixtures = {{.friction = 0.6F, .bounce = 0.55F, .filter = {.categoryBits = 2, .maskBits = 0}, .radius = 36}}};
}

std::map<std::string, std::string> sheetsOf(const KaraokeParams& params) {
  // A map of sheets replaces the two single names altogether; they are not merged.
  if (!params.sheets.empty()) return params.sheets;
  std::map<std::string, std::string> sheets;
  if (!params.sheetName.empty()) sheets[ANNOTATOR_SHEET] = params.sheetName;
  if (!params.roomSheetName.empty()) sheets["roomSprites"] = params.roomSheetName;
  return sheets;
}

void playIfSprite(DisplayObject& picture) {
  // A caller may pass in something other than a sprite, as spawnShadow() does with its Snapshot,
  // and that has nothing to play.
  if (auto* sprite = dynamic_cast<Sprite*>(&picture)) sprite->play();
}

void onFirstTap(DisplayObject& picture, std::function<void()> action) {
  picture.touch.connect(picture, [action = std::move(action), touched = false](const TouchEvent& event) mutable {
    // A tapped picture stays on screen while it swells away, or for longer if it is not cleaned,
    // and further taps must not score again.
    if (event.began() && !std::exchange(touched, true)) action();
    return true;
  });
}

void popAway(Tween& tween, DisplayObject& picture, Pop pop, const Handle<DisplayObject>& shadow = {}) {
  // Multiplying keeps the sign, so a flipped picture stays flipped: -0.5 grows to -0.55 with a
  // growth of 1.1.
  const Vector scale = picture.scale() * pop.growth;
  const auto vanish = [&picture, shadow] {
    // The shadow has a fall timer of its own and may already be gone, hence the check of the
    // handle.
    if (shadow) shadow->remove();
    picture.remove();
  };
  tween.create(picture, {.time = pop.time, .xScale = scale.x, .yScale = scale.y, .alpha = 0, .onComplete = vanish});
}

}  // namespace

Annotator::Annotator(Services& app, const KaraokeParams& params) : app_(app), launcher_(app.random, app.system) {
  for (const auto& [id, sheet] : sheetsOf(params)) sheets_.emplace_back(app.assets, id, sheet, SheetLoad::AtOnce);
  reset();
}

void Annotator::reset() {
  // Must come first, or the new groups would be added behind the old ones in the list and the
  // layers would no longer match their numbers.
  clear();
  for (int count = 0; count < LAYER_COUNT; ++count) add<Group>();
}

DisplayObject& Annotator::animate(const AnimateSpec& spec, std::unique_ptr<DisplayObject> sprite) {
  // A sprite that is passed in wins, and the name, sheet and sequence of the spec then go unused.
  if (!sprite) sprite = createPicture(spec.name, spec.sheet, spec.sequence);
  DisplayObject& picture = layer(spec.layer).add(std::move(sprite));
  playIfSprite(picture);
  fly(app_, picture, spec);
  if (spec.cannotTouch) return picture;

  // The points are copied, because the spec may be gone by the time of the tap.
  onFirstTap(picture, [this, &picture, points = spec.points, stays = spec.donotClean] {
    reward(picture, points);
    if (!stays) popAway(app_.tween, picture, FLIGHT_POP);
  });
  return picture;
}

DisplayObject& Annotator::spawn(const SpawnSpec& spec, std::unique_ptr<DisplayObject> sprite) {
  if (!sprite) sprite = createPicture(spec.name, spec.sheet, spec.sequence);
  DisplayObject& picture = layer(spec.layer).add(std::move(sprite), spec.position);
  playIfSprite(picture);
  picture.setScale({spec.flip ? -spec.scale : spec.scale, spec.scale});
  if (spec.rotation) picture.setRotation(*spec.rotation);
  Body& body = app_.physics.addBody(picture, fallingBody());
  // A push beside the centre also makes the picture spin; with an offset of 0 it only moves.
  body.applyLinearImpulse(spec.impulse, spec.position + Vector(spec.impulseOffset, 0));
  // Runs for untouchable pictures too, which is what clears away an untapped picture's shadow.
  app_.trigger.create(picture, FALL_TIME, [&picture] { picture.remove(); });
  if (spec.cannotTouch) return picture;

  onFirstTap(picture, [this, &picture, points = spec.points, shadow = spec.shadow] {
    reward(picture, points);
    popAway(app_.tween, picture, THROW_POP, shadow);
  });
  return picture;
}

void Annotator::throwPicture(const std::string& name, const ThrowOptions& options) {
  spawn(launcher_.aimThrow(name, options));
}

void Annotator::throwInTurn(const std::vector<std::string>& names, Millis interval, const ThrowOptions& options) {
  Millis delay = 0;
  for (const std::string& name : names) {
    // The first throw comes after one interval, not at once: three names at 300 go at 300, 600 and
    // 900. Name and options are copied, since the callbacks run after this call has returned.
    app_.trigger.create(*this, delay += interval, [this, name, options] { throwPicture(name, options); });
  }
}

void Annotator::spout(const std::string& name, const ThrowOptions& options) {
  SpawnSpec spec = launcher_.aimSpout(name, options);
  // Before the picture, whose spec needs the handle so that a tap removes both. The spec is passed
  // by value, so the changes for the shadow do not reach the picture.
  if (options.hasShadow && !app_.system.isPhone) spec.shadow = spawnShadow(spec, options);
  spawn(spec);
}

std::unique_ptr<Sprite> Annotator::createPicture(const std::string& name, const std::string& sheet,
                                                 const Sequence& sequence) {
  return app_.sprites.create({.name = name, .sheet = sheet, .sequenceData = {sequence}});
}

// It gets the same push as its picture, and so keeps just below it.
DisplayObject& Annotator::spawnShadow(SpawnSpec spec, const ThrowOptions& options) {
  auto shape = createPicture(spec.name, options.sheet, options.sequence);
  shape->setFillColor(SHADOW_COLOR);
  auto shadow = std::make_unique<Snapshot>(shape->localBounds().size() + SHADOW_MARGIN);
  shadow->add(std::move(shape));
  shadow->setBlur(SHADOW_BLUR);

  // spawn() measures the point of the push from this position, so the shadow spins like its
  // picture despite the drop.
  spec.position += SHADOW_DROP;
  spec.cannotTouch = true;
  return spawn(spec, std::move(shadow));
}

void Annotator::reward(const DisplayObject& picture, int points) {
  // Zero points count as a good tap and sparkle.
  if (points < 0) {
    app_.sfx.play("wrong_ball");
  } else {
    // The position is that within the picture's own layer, which fits here as long as the layers
    // share an origin.
    sparkle(app_.particles, layer(Layer::Stars), picture.position()).toBack();
  }
  // Sent for wrong taps as well, with the negative points.
  app_.controller.dispatchEvent(IncrementScore{points});
}

}  // namespace jolo::karaoke
