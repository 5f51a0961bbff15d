// The washing line of the clothes song. Each load of washing slides in from the right and out to the left.
#pragma once

#include <span>

#include "engine/display/group.h"
#include "services/graphics/assets.h"

namespace jolo {
struct Services;
}

namespace jolo::karaoke::oldsongs {

inline constexpr const char* CLOTHES_SHEET = "art.clothes.song.sprites";

struct Garment {
  std::string_view name;  // of its frame
  float lineOffset;       // up or down from where the longest hangs
};

class Line : public Group {
 public:
  explicit Line(Services& app);

  // Takes the place of whatever hangs there.
  void enterItems(std::span<const Garment> garments);
  void exitItems();
  void removeItems();
  // Darkens the washing, which is getting wet.
  void rain();

 private:
  Services& app_;
  SheetUse sheet_;
  Group& loads_;
  Handle<Group> hanging_;
};

}  // namespace jolo::karaoke::oldsongs
