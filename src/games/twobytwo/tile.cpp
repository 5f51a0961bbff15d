/*
 * Draws a word's icon at its cell and moves it by tweens. The stored cell settles where the tile
 * belongs: slides, drops and lifts all work from the home derived from it. Faces change through a
 * single method that also cancels a pending return to the waiting face, so the last face asked for
 * stands.
 */
#include "games/twobytwo/tile.h"

#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo::twobytwo {
namespace {

constexpr Millis DROP_TIME = 300;
constexpr Millis SULK_TIME = 1000;
constexpr Millis SWELL_TIME = 300;
constexpr Millis CHEER_TIME = 500;
constexpr Millis FADE_TIME = 100;

constexpr float LIFTED_SCALE = 1.05F;
constexpr float SWOLLEN_SCALE = 1.1F;
constexpr float BADGE_SCALE = 0.25F;
constexpr Vector BADGE_PLACE{-21, -30};

std::unique_ptr<Sprite> getSprite(SpriteFactory& sprites, const std::string& word, float scale) {
  return sprites.create({.name = word + "01",
                         .sheet = std::string(ICON_SHEET),
                         .scale = scale,
                         .sequenceData = {{.name = "wait", .start = 1, .time = 1000, .loopCount = 1},
                                          {.name = "happy", .start = 2, .time = 700, .loopCount = 1},
                                          {.name = "sad", .start = 3, .time = 700, .loopCount = 1}}});
}

}  // namespace

Tile::Tile(Services& app, const Geometry& geometry, const std::string& word, int multiplier, Cell cell)
    : app_(app),
      geometry_(geometry),
      word_(word),
      cell_(cell),
      icon_(add(getSprite(app.sprites, word, geometry.iconScale))) {
  setPosition(home());
  if (multiplier == 1) return;
  const ColoredStringOptions badge{.rgb = COLORS::GREEN, .scale = BADGE_SCALE, .align = Align::Center};
  // On a narrow screen the badge follows the corner of the smaller tile.
  add(app.bmf.newColoredString(std::to_string(multiplier) + "x", badge),
      BADGE_PLACE * std::min(geometry.iconScale, 1.F));
}

void Tile::slideTo(Cell cell, Millis time, Easing easing) {
  cell_ = cell;
  // A second slide while the first still ran would leave two tweens pulling at the position.
  slide_.cancel();
  slide_ = app_.tween.create(*this, {.time = time, .position = home(), .transition = easing});
}

void Tile::dropIn() {
  setY(home().y - ROWS * geometry_.cellSize);
  slideTo(cell_, DROP_TIME, easing::inQuad);
}

// A quick finger can catch a tile in the last frame of its drop.
void Tile::lift() {
  // A slide left running would pull the tile away from the finger.
  slide_.cancel();
  setPosition(home());
  setScale(LIFTED_SCALE);
}

// Leaves the position alone, so a slide that has just begun carries on.
void Tile::putDown() {
  calm();
  setScale(1);
}

void Tile::sulk() {
  showFace("sad");
}

void Tile::sulkBriefly() {
  sulk();
  // Set after the sad face, because showing a face cancels this timer.
  iconTrigger_ = app_.trigger.create(*this, SULK_TIME, [this] { calm(); });
}

void Tile::calm() {
  showFace("wait");
}

void Tile::pop() {
  toFront();
  showFace("happy");
  app_.tween.create(*this, {.time = SWELL_TIME, .scale = SWOLLEN_SCALE});
  // Starts at 300 + 500 = 800 ms and takes 100, so the tile is gone about 900 ms after the pop;
  // nothing may use it later.
  app_.tween.create(*this,
                    {.time = FADE_TIME, .delay = SWELL_TIME + CHEER_TIME, .scale = 1, .alpha = 0, .onComplete = [this] {
                       remove();
                     }});
}

void Tile::showFace(std::string_view face) {
  iconTrigger_.cancel();
  icon_.play(face);
}

}  // namespace jolo::twobytwo
