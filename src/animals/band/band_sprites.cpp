/*
 * Computes a frame table for the band's pictures from their sizes alone. Each picture is placed
 * twice in a row, in colour and then as "_bw", and Shelves hands out the corners. The order of
 * PICTURES therefore decides the texture positions, and moving an entry shifts those that follow.
 */
#include "animals/band/band_sprites.h"

#include <fmt/core.h>

namespace jolo::band::band_sprites {
namespace {

struct Picture {
  const char* name;
  Vector size;
};

constexpr Picture PICTURES[] = {
    {"background", {480, 360}}, {"bear", {107, 171}}, {"bird", {96, 125}},   {"cat", {48, 73}},
    {"dog", {77, 115}},         {"lion", {112, 153}}, {"monkey", {62, 109}}, {"mouse", {153, 110}},
    {"pig", {109, 133}},        {"rabbit", {69, 88}}, {"tiger", {117, 145}},
};

constexpr float SHEET_WIDTH = 1024;
constexpr float PADDING = 2;

// Places pictures from left to right, in rows.
class Shelves {
 public:
  Vector place(Vector size) {
    // The two backgrounds leave next_.x at 964, and a bear of 107 would reach 1071, so it starts a
    // new row at y = 360 + 2 = 362.
    if (next_.x + size.x > SHEET_WIDTH) next_ = {0, bottom_ + PADDING};
    bottom_ = std::max(bottom_, next_.y + size.y);
    const Vector corner = next_;
    next_.x += size.x + PADDING;
    return corner;
  }

 private:
  Vector next_;
  float bottom_ = 0;
};

}  // namespace

SpriteSheetData getSpriteSheetData(SheetSize size) {
  const float scale = size == SheetSize::Double ? 2 : 1;
  SpriteSheetData data;
  Shelves shelves;
  for (const Picture& picture : PICTURES) {
    const Vector extent = picture.size * scale;
    for (const char* variant : {"", "_bw"}) {
      data.frames.push_back({.name = fmt::format("{}{}.png", picture.name, variant),
                             .spriteColorRect = Rect::at({}, extent),
                             .textureRect = Rect::at(shelves.place(picture.size) * scale, extent),
                             .spriteSourceSize = extent});
    }
  }
  return data;
}

}  // namespace jolo::band::band_sprites
