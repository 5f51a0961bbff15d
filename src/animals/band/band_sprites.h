// A frame table in the older form for the band's pictures, each in colour and in black and white. No sheet ships for
// it.
#pragma once

#include "services/graphics/sprite_sheet_data.h"

namespace jolo::band::band_sprites {

SpriteSheetData getSpriteSheetData(SheetSize size = SheetSize::Normal);

}  // namespace jolo::band::band_sprites
