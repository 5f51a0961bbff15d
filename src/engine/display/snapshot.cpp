/*
 * Draws its group once, or nine times in a shifted 3 by 3 grid when blurred.
 */
#include "engine/display/snapshot.h"

namespace jolo {

void Snapshot::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  if (blur_ <= 0) {
    Group::drawSelf(list, toPixels, alpha);
    return;
  }
  constexpr float BINOMIAL[] = {0.25F, 0.5F, 0.25F};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Transform shifted = toPixels * Transform::from(Vector(column - 1, row - 1) * blur_);
      // The nine weights add up to 1: a quarter for the middle, a sixteenth for each corner.
      Group::drawSelf(list, shifted, alpha * BINOMIAL[row] * BINOMIAL[column]);
    }
  }
}

}  // namespace jolo
