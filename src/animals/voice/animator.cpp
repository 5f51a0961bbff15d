#include "animals/voice/animator.h"

#include "config/layout.h"
#include "games/voice/sliding_set.h"
#include "services/flow/tween.h"

namespace jolo::animals_voice {
namespace {

using voice_game::SET_MIDDLE;

constexpr float SPOTLIGHT_SCALE = 1.2F;

// An animal comes into the studio from beside the camera, and leaves past its other side.
constexpr Millis STUDIO_TIME = 800;
constexpr float WINGS_DISTANCE = 440;  // from the middle
constexpr float WINGS_SCALE = 2.5F;

constexpr Millis STAGE_TIME = 500;
constexpr float FIRST_SEAT_X = 87;
constexpr float SEAT_SPACING = 150;
constexpr float SEATED_SCALE = 0.9F;
constexpr float FLOWN_Y = -50;
constexpr float FLOWN_SCALE = 0.7F;

// The scale, or less for an item that would lose its head to the top of the screen when it stands at `y`.
float withHeadroom(float scale, const DisplayObject& object, float y) {
  return std::min(scale, y / -object.localBounds().top);
}

// The scale, or less for an item that would run into its neighbours, so that one could not tell whose animal is whose.
float withElbowRoom(float scale, const DisplayObject& object) {
  const Rect box = object.localBounds();
  return std::min(scale, SEAT_SPACING / 2 / std::max(-box.left, box.right));
}

TransitionParams intoSpotlight(const DisplayObject& object, float y, Millis time) {
  return {.time = time,
          .x = SET_MIDDLE,
          .y = y,
          .scale = withHeadroom(SPOTLIGHT_SCALE, object, y),
          .transition = easing::outQuad};
}

}  // namespace

AnimalAnimator::AnimalAnimator(Tween& tween, const Layout& system) : tween_(tween), heights_(heightsFor(system)) {}

AnimalAnimator::Heights AnimalAnimator::heightsFor(const Layout& system) {
  if (system.isPad) return {.studio = 210, .stage = 220, .solo = 220};
  if (system.thinness < 1) return {.studio = 170, .stage = 150, .solo = 150};
  return {.studio = 185, .stage = 180, .solo = 170};
}

void AnimalAnimator::enter(DisplayObject& object) {
  object.setPosition({SET_MIDDLE - WINGS_DISTANCE, heights_.studio});
  object.setScale(WINGS_SCALE);
  tween_.create(object, intoSpotlight(object, heights_.studio, STUDIO_TIME));
}

void AnimalAnimator::exit(DisplayObject& object, Done done) {
  tween_.create(object, {.time = STUDIO_TIME,
                         .x = SET_MIDDLE + WINGS_DISTANCE,
                         .scale = WINGS_SCALE,
                         .transition = easing::inQuad,
                         .onComplete = std::move(done)});
}

void AnimalAnimator::sit(DisplayObject& object, int position) {
  object.setPosition({FIRST_SEAT_X + static_cast<float>(position - 1) * SEAT_SPACING, heights_.stage});
  object.setScale(withElbowRoom(withHeadroom(SEATED_SCALE, object, heights_.stage), object));
}

void AnimalAnimator::fly(DisplayObject& object, Done done) {
  tween_.create(object, {.time = STAGE_TIME,
                         .y = FLOWN_Y,
                         .scale = FLOWN_SCALE,
                         .transition = easing::outQuad,
                         .onComplete = std::move(done)});
}

void AnimalAnimator::solo(DisplayObject& object) {
  tween_.create(object, intoSpotlight(object, heights_.solo, STAGE_TIME));
}

}  // namespace jolo::animals_voice
