// Decodes a texture's picture a few rows at a time, so that a big sheet is never in memory twice.
// Private to the engine.
#pragma once

#include <memory>
#include <span>

#include "engine/display/texture.h"

namespace jolo {

class RowReader {
 public:
  // Null when the picture cannot be read, or is not of the texture's size.
  static std::unique_ptr<RowReader> open(const Texture& texture);

  virtual ~RowReader() = default;

  // The next row, laid out as in a Bitmap. False when the picture turns out to be damaged.
  virtual bool read(std::span<std::uint8_t> row) = 0;
};

}  // namespace jolo
