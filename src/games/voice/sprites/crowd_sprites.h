// The audience's frame table in the older form. The game itself draws from the current one.
#pragma once

#include "services/graphics/sprite_sheet_data.h"

namespace jolo {
class Files;
}

namespace jolo::voice_game::crowd_sprites {

// Derived from the current table, so that the two cannot drift apart. Empty when that cannot be read.
SpriteSheetData getSpriteSheetData(const Files& files, SheetSize size = SheetSize::Normal);

}  // namespace jolo::voice_game::crowd_sprites
