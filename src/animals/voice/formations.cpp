/*
 * Holds the arrangement of each kind of animal when several stand together, looked up by the
 * animal's word.
 */
#include "animals/voice/formations.h"

#include <map>

namespace jolo::animals_voice {
namespace {

using enum Facing;

const Formation PLAIN_PAIR{{{-15, 0}, AsDrawn, 0.7F}, {{15, 0}, Mirrored, 0.7F}};

// Within each entry y never decreases, and the last spot is at 0. The group adds its sprites in
// this order, so moving a spot changes the order of its children too. The keys are views of
// literals, which last as long as the program.
const std::map<std::string_view, Formation> FORMATIONS{
    {"bear", {{{25, -23}, AsDrawn, 0.95F}, {{-30, -8}, AsDrawn, 0.85F}, {{25, 0}, Mirrored, 0.6F}}},
    {"bird", {{{28, -5}, Mirrored, 1}, {{-28, 0}, AsDrawn, 1}}},
    {"cat", {{{-35, 0}, AsDrawn, 0.8F}, {{25, 0}, AsDrawn, 0.8F}}},
    {"dog", {{{-10, -5}, AsDrawn, 0.9F}, {{15, 0}, Mirrored, 0.7F}}},
    {"lion", {{{-10, -8}, AsDrawn, 0.9F}, {{15, 0}, Mirrored, 0.8F}}},
    {"monkey", {{{-40, 0}, Mirrored, 0.8F}, {{40, 0}, AsDrawn, 0.8F}}},
    {"mouse",
     {{{-40, -20}, Mirrored, 1},
      {{25, -20}, AsDrawn, 0.9F},
      {{35, -5}, AsDrawn, 0.7F},
      {{-30, -5}, Mirrored, 0.7F},
      {{0, 0}, AsDrawn, 0.5F}}},
    {"pig", {{{11, -32}, AsDrawn, 1}, {{-15, -20}, Mirrored, 0.9F}, {{15, 0}, AsDrawn, 0.85F}}},
    {"rabbit",
     {{{-35, -30}, AsDrawn, 1}, {{-45, 0}, Mirrored, 0.7F}, {{-5, 0}, Mirrored, 0.7F}, {{35, 0}, Mirrored, 0.7F}}},
    {"tiger", {{{-21, -10}, Mirrored, 0.8F}, {{22, 0}, Mirrored, 0.75F}}},
};

}  // namespace

// A word without an entry gets the plain pair. The reference is to a constant of this file, so
// callers may keep it.
const Formation& formationOf(std::string_view word) {
  const auto found = FORMATIONS.find(word);
  return found != FORMATIONS.end() ? found->second : PLAIN_PAIR;
}

}  // namespace jolo::animals_voice
