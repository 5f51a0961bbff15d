/*
 * Lays out a row in two stages. The calls that aim set only a factor and a height for each item,
 * and nothing moves until tween() or jump() works out every x from the widths and applies the
 * targets. Several aiming calls can therefore be combined before one move.
 */
#include "animals/voice/accordion.h"

#include <algorithm>

#include "base/random.h"
#include "config/layout.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/services.h"

namespace jolo::animals_voice {
namespace {

constexpr Millis TWEEN_TIME = 500;
constexpr float GAP = 20;
// A floor for jump(), because solo() gives the other items a factor of 0.
constexpr float SMALLEST_SCALE = 0.001F;

}  // namespace

void Accordion::add(std::unique_ptr<DisplayObject> object, std::string name, float y_offset) {
  DisplayObject& added = view_.add(std::move(object));
  added.setY(ON_Y + y_offset);
  items_.push_back({.object = &added,
                    .name = std::move(name),
                    .baseWidth = added.bounds().width(),
                    .y_offset = y_offset,
                    .target = added.position()});
}

void Accordion::shuffle() {
  app_.random.shuffle(items_);
}

void Accordion::clear() {
  view_.clear();
  items_.clear();
}

void Accordion::remove(std::string_view name) {
  if (Item* item = find(name)) {
    // The item is still counted in the row's width, so its neighbours do not close up.
    item->factor = NORMAL;
    item->target.y = OFF_Y;
  }
}

void Accordion::focus(std::string_view name, float factor, float y) {
  // All are aimed first and the named one is then singled out. If the name is unknown, the whole
  // row keeps the shared target.
  aimAll(factor, y);
  if (Item* item = find(name)) {
    item->factor = WIDE;
    item->target.y = ON_Y + item->y_offset * factor;
  }
}

void Accordion::tween(std::function<void()> done) {
  layOut();
  for (Item& item : items_) {
    // An earlier move is stopped first, or two would pull at the same object.
    item.move.cancel();
    item.move = app_.tween.create(
        *item.object,
        {.time = TWEEN_TIME, .position = item.target, .scale = scaleOf(item), .transition = easing::outQuad});
  }
  // Timed apart from the items' own moves, so it is called once, and for an empty row too.
  if (done) app_.trigger.create(*this, TWEEN_TIME, std::move(done));
}

void Accordion::jump() {
  layOut();
  for (Item& item : items_) {
    item.move.cancel();
    item.object->setPosition(item.target);
    item.object->setScale(std::max(scaleOf(item), SMALLEST_SCALE));
  }
}

Accordion::Item* Accordion::find(std::string_view name) {
  const auto found = std::ranges::find(items_, name, &Item::name);
  return found != items_.end() ? &*found : nullptr;
}

void Accordion::aimAll(float factor, float y) {
  for (Item& item : items_) {
    item.factor = factor;
    item.target.y = y + item.y_offset * factor;
  }
}

void Accordion::layOut() {
  // Starting one gap short makes up for the gap added after the last item. Two items 60 wide make
  // a row of 140, which on a width of 480 starts at 170 and puts their centres at 200 and 280.
  float rowWidth = -GAP;
  for (const Item& item : items_) rowWidth += item.baseWidth * scaleOf(item) + GAP;

  float left = (app_.system.width - rowWidth) / 2;
  for (Item& item : items_) {
    const float width = item.baseWidth * scaleOf(item);
    item.target.x = left + width / 2;
    left += width + GAP;
  }
}

float Accordion::scaleOf(const Item& item) const {
  return app_.system.scale * item.factor;
}

}  // namespace jolo::animals_voice
