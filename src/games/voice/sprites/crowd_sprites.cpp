/*
 * Turns the JSON frame table into the older form, one frame for one frame and in the same order.
 */
#include "games/voice/sprites/crowd_sprites.h"

#include "engine/device/files.h"
#include "services/graphics/sheet_info.h"

namespace jolo::voice_game::crowd_sprites {

SpriteSheetData getSpriteSheetData(const Files& files, SheetSize size) {
  const char* table = size == SheetSize::Double ? "art/voice/crowd_sprites@2x.json" : "art/voice/crowd_sprites.json";
  // A table that fails to parse is replaced by a default SheetInfo, so the failure is not reported
  // to the caller as an error.
  const SheetInfo info = SheetInfo::parse(files.readResource(table).value_or("")).value_or(SheetInfo());

  SpriteSheetData data;
  for (const SheetFrame& frame : info.sheet.frames) {
    // A stored picture of 40 by 60 from a source of 50 by 60 counts as trimmed; equal sizes do
    // not.
    data.frames.push_back({.name = frame.name + ".png",
                           .spriteColorRect = Rect::at(frame.sourceCorner, frame.stored.size()),
                           .textureRect = frame.stored,
                           .spriteSourceSize = frame.sourceSize,
                           .spriteTrimmed = frame.stored.size() != frame.sourceSize});
  }
  return data;
}

}  // namespace jolo::voice_game::crowd_sprites
