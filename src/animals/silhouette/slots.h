// The places on the meadow: three rows, with the big animals at the back and the small ones in front.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "config/layout.h"

namespace jolo::silhouette {

enum class Size { Small, Medium, Big };

Size sizeOf(std::string_view word);

// Of every animal in a level of that many: 1 unless they would hide each other, or reach over the top of the screen.
float animalScale(size_t count, const Layout& system);

class Slots {
 public:
  Slots(Random& random, const Layout& system);

  // A free place in that row, which has one for each animal of its size.
  Vector take(Size size);

 private:
  std::array<std::vector<Vector>, 3> rows_;  // by Size
};

}  // namespace jolo::silhouette
