// The draw from which each activity deals its levels.
#pragma once

#include <vector>

#include "base/random.h"
#include "config/vocab.h"

namespace jolo {

// They point into a topic.
using Animals = std::vector<const VocabEntry*>;

inline Animals shuffledAnimals(Random& random, const Topic& animals) {
  Animals order;
  for (const VocabEntry& animal : animals) order.push_back(&animal);
  random.shuffle(order);
  return order;
}

}  // namespace jolo
