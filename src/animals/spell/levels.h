// Which animals a game of spelling or of characters asks for, and where their holes lie.
#pragma once

#include <string>
#include <vector>

#include "animals/shuffled_animals.h"
#include "base/vector.h"
#include "config/language.h"

namespace jolo::spell {

inline constexpr int LEVEL_COUNT = 6;

// One for each level, the shortest name first.
Animals chooseAnimals(Random& random, const Topic& animals, int (*nameLength)(const VocabEntry&));

// The letters of an animal's name as a child learns to write it: in German a noun begins with a capital.
std::vector<std::string> spelledLetters(const VocabEntry& animal, Language taught);

// Every level has the animals of the one before and one more, in a new order.
std::vector<Animals> growSupply(Random& random, const Animals& animals);

struct WordSize {
  float spacing;  // of the holes
  float scale;    // of holes and balls
};

// A long word shrinks to fit the screen.
WordSize wordSize(int letters);

// A group of animals stands in an arc, the outer ones lower.
std::vector<Vector> arcPositions(int count);

}  // namespace jolo::spell
