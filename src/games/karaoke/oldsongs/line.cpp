/*
 * Hangs each load of garments in a group of its own, beyond the right edge, and tweens that group
 * into view. A new load first sends off the old one, so both slide at once. Every load sits in one
 * parent group, through which all can be cleared or tinted together.
 */
#include "games/karaoke/oldsongs/line.h"

#include "config/colors.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/flow/tween.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {
namespace {

constexpr float ROPE_Y = 40;
constexpr float ROPE_WIDTH = 2;
constexpr float HANG = 80;  // from the rope to the middle of the longest garment
constexpr Millis SLIDE_TIME = 600;
constexpr Color WET = Color::gray(0.7F);

}  // namespace

Line::Line(Services& app) : app_(app), sheet_(app.assets, "clothesSheet", CLOTHES_SHEET), loads_(add<Group>()) {
  add<Rectangle>(Rect::at({0, ROPE_Y}, {app.system.width, ROPE_WIDTH}), COLORS::BROWN);
}

void Line::enterItems(std::span<const Garment> garments) {
  exitItems();
  hanging_ = loads_.add(std::make_unique<Group>(), {app_.system.width, ROPE_Y + HANG});
  // One more gap than garments keeps both edges free: 4 garments on a width of 1000 hang at 200,
  // 400, 600 and 800.
  const float spacing = app_.system.width / static_cast<float>(garments.size() + 1);
  float x = 0;
  for (const Garment& garment : garments) {
    hanging_->add(app_.sprites.create({.name = std::string(garment.name), .sheet = sheet_.id()}),
                  {x += spacing, garment.lineOffset});
  }
  app_.tween.create(*hanging_, {.time = SLIDE_TIME, .x = 0, .transition = easing::outQuad});
}

void Line::exitItems() {
  // The handle is emptied before the slide starts, so a second call finds nothing to send off, and
  // the callback removes this load even if another has taken its place.
  Group* load = std::exchange(hanging_, {}).get();
  if (!load) return;
  const auto gone = [load] { load->remove(); };
  app_.tween.create(*load,
                    {.time = SLIDE_TIME, .x = -app_.system.width, .transition = easing::inQuad, .onComplete = gone});
}

void Line::removeItems() {
  loads_.clear();
}

void Line::rain() {
  loads_.setFillColor(WET);
}

}  // namespace jolo::karaoke::oldsongs
