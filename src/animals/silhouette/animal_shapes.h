// The outline of each animal as convex polygons, by which the touch probe finds its silhouette.
#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/body.h"

namespace jolo::silhouette {

struct AnimalShape {
  std::string_view word;
  Vector offset;                             // of the sensor from the centre of the puppet's box
  std::vector<std::vector<float>> polygons;  // x, y pairs about the sensor, before scaling
};

std::vector<AnimalShape> shapeTable();

// Throws std::invalid_argument for a word that is none of the ten.
const AnimalShape& animalShape(std::string_view word);

// The sensor fixtures of one body.
std::vector<Fixture> physicsData(const AnimalShape& shape, float scale = 1);

}  // namespace jolo::silhouette
