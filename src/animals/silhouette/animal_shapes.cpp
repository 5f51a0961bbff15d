/*
 * Looks up an animal's outline and turns its flat coordinate lists into sensor fixtures, one for
 * each polygon.
 */
#include "animals/silhouette/animal_shapes.h"

#include <algorithm>
#include <stdexcept>

namespace jolo::silhouette {

const AnimalShape& animalShape(std::string_view word) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const std::vector<AnimalShape> SHAPES = shapeTable();
  const auto found = std::ranges::find(SHAPES, word, &AnimalShape::word);
  if (found == SHAPES.end()) throw std::invalid_argument("no shape for " + std::string(word));
  return *found;
}

std::vector<Fixture> physicsData(const AnimalShape& shape, float scale) {
  std::vector<Fixture> fixtures;
  for (const std::vector<float>& polygon : shape.polygons) {
    Fixture& fixture = fixtures.emplace_back(Fixture{.density = 2, .friction = 0, .bounce = 0, .isSensor = true});
    // Takes two numbers at a time; an odd last one is left out.
    for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
      fixture.shape.push_back(Vector(polygon[i], polygon[i + 1]) * scale);
    }
  }
  return fixtures;
}

}  // namespace jolo::silhouette
