/*
 * Turns touch events on tiles into at most one held tile and reports how a hold ended. Touches are
 * ignored until legal moves are given; then a tile with no way out is refused and another is
 * grabbed, dragged and released, either by a long enough pull or by lifting the finger. Both
 * endings pass through the same release, while letting go from outside skips the listener.
 */
#include "games/twobytwo/tile_touch.h"

#include "base/lists.h"
#include "base/nearest.h"
#include "config/layout.h"
#include "engine/input/input.h"
#include "services/audio/sfx.h"
#include "services/services.h"

namespace jolo::twobytwo {
namespace {

constexpr float SWAP_THRESHOLD = 0.7F;  // of a cell

constexpr float GRAB_VOLUME = 0.1F;
constexpr float REFUSAL_VOLUME = 0.3F;
constexpr float SWAP_VOLUME = 0.6F;
constexpr float RETURN_VOLUME = 0.2F;

// An exact diagonal counts as vertical: a pull of (10, -10) is North.
Direction directionOf(Vector pull) {
  if (std::abs(pull.x) > std::abs(pull.y)) return pull.x < 0 ? Direction::West : Direction::East;
  return pull.y < 0 ? Direction::North : Direction::South;
}

// The part of an offset that lies along the direction's axis.
Vector along(Direction direction, Vector offset) {
  return direction == Direction::West || direction == Direction::East ? Vector(offset.x, 0) : Vector(0, offset.y);
}

}  // namespace

TileTouch::TileTouch(Services& app, const TwoByTwoParams& params, const Geometry& geometry, OnRelease onRelease)
    : app_(app), params_(params), geometry_(geometry), onRelease_(std::move(onRelease)) {}

void TileTouch::listenTo(Tile& tile) {
  tile.touch.connect(*this, [this, &tile](const TouchEvent& event) {
    onTouch(tile, event);
    return true;
  });
}

void TileTouch::disable() {
  letGo();
  moves_.reset();
}

void TileTouch::letGo() {
  if (!grabbed_) return;
  Tile& tile = *std::exchange(grabbed_, {});
  app_.input.releaseFocus(finger_);
  tile.putDown();
  tile.setPosition(tile.home());
}

void TileTouch::onTouch(Tile& tile, const TouchEvent& event) {
  // Also guards waysOut(), which reads moves_ without a check.
  if (!moves_) return;
  const bool held = grabbed_.get() == &tile && event.id == finger_;
  const auto upright = [this](Vector point) { return app_.system.translate(point, Orientation::Portrait); };

  if (event.began() && !grabbed_) {
    app_.input.setFocus(tile, event.id);
    waysOut(tile).empty() ? refuse(tile) : grab(tile, event.id);
  } else if (event.moved() && held) {
    drag(tile, upright(event.position) - upright(event.start));
  } else if (event.over() && held) {
    sendBack(tile);
  } else if (event.over() && !params_.sadDelayed) {
    // A refused tile is never held, so its finger lifts here; with sadDelayed its own timer calms
    // it.
    tile.calm();
  }
}

void TileTouch::grab(Tile& tile, int finger) {
  grabbed_ = tile;
  finger_ = finger;
  tile.lift();
  app_.sfx.play(params_.sfx.TILE_SLIDE_OUT, GRAB_VOLUME);
}

void TileTouch::refuse(Tile& tile) {
  app_.sfx.play(params_.sfx.IMMOVABLE_TILE, REFUSAL_VOLUME);
  params_.sadDelayed ? tile.sulkBriefly() : tile.sulk();
  params_.playAudio(tile.word(), 1, {});
}

// The axis is chosen anew at every move, so a child may change her mind without lifting her finger.
void TileTouch::drag(Tile& tile, Vector pull) {
  const Direction direction = directionOf(pull);
  const bool legal = contains(waysOut(tile), direction);
  // An illegal pull keeps just what the tile already has on that axis. Standing 12 to the right,
  // it stays there for an illegal West but drops back home for an illegal North.
  const Vector offset = along(direction, legal ? pull : tile.position() - tile.home());

  tile.toFront();
  tile.setPosition(nearestWithin(geometry_.dragBounds(), tile.home() + offset));
  // Measures the pull, not the clamped picture: with cells of 50 the swap comes once it passes 35,
  // finger still down.
  if (legal && offset.getLength() > SWAP_THRESHOLD * geometry_.cellSize) {
    release(tile, tile.cell().neighbour(direction));
  }
}

void TileTouch::sendBack(Tile& tile) {
  tile.slideTo(tile.cell(), Tile::SWAP_TIME, easing::inQuad);
  release(tile, std::nullopt);
}

void TileTouch::release(Tile& tile, std::optional<Cell> target) {
  grabbed_ = {};
  app_.input.releaseFocus(finger_);
  if (target) {
    app_.sfx.play(params_.sfx.TILE_SLIDES_IN_NEW, SWAP_VOLUME);
  } else {
    app_.sfx.play(params_.sfx.TILE_SLIDES_IN_OLD, RETURN_VOLUME);
  }
  tile.putDown();
  // Comes last, with nothing held any more, so a listener that calls disable() does not snap the
  // tile home.
  onRelease_(tile.cell(), target);
}

}  // namespace jolo::twobytwo
