// A centred row of named objects that grow, shrink and leave. Choose their targets, then `tween` or `jump` to them.
#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/transitions.h"

namespace jolo {
struct Services;
}

namespace jolo::animals_voice {

class Accordion : public Owner {
 public:
  static constexpr float ON_Y = 180;
  static constexpr float OFF_Y = -100;
  // Shares of the width that an object had when it was added.
  static constexpr float NARROW = 0.5F;
  static constexpr float NORMAL = 0.6F;
  static constexpr float WIDE = 1;

  // The view must outlive the row, and holds nothing else.
  Accordion(Services& app, Group& view) : app_(app), view_(view) {}

  void add(std::unique_ptr<DisplayObject> object, std::string name, float y_offset = 0);
  void shuffle();
  void clear();

  // The object goes out of sight, and keeps its place in the row.
  void remove(std::string_view name);
  // The named object gets its full width, and the others the factor and the height.
  void focus(std::string_view name, float factor = NARROW, float y = ON_Y);
  void solo(std::string_view name) { focus(name, 0, OFF_Y); }
  void allOff() { aimAll(NARROW, OFF_Y); }
  void allNarrow() { aimAll(NARROW, ON_Y); }
  void allNormal() { aimAll(NORMAL, ON_Y); }

  // In game time. The row owns the callback.
  void tween(std::function<void()> done = {});
  void jump();

 private:
  struct Item {
    DisplayObject* object;
    std::string name;
    float baseWidth;
    float y_offset;
    float factor = WIDE;
    Vector target;
    Transition move;
  };

  Item* find(std::string_view name);
  void aimAll(float factor, float y);
  void layOut();
  float scaleOf(const Item& item) const;

  Services& app_;
  Group& view_;
  std::vector<Item> items_;
};

}  // namespace jolo::animals_voice
